#include "records/settings/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

namespace {

// The name a temporary carries: the file's own name, this marker, six random characters.
constexpr std::string_view TemporaryMarker = ".saving-";
constexpr size_t RandomCharacters = 6;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void Fail(int error) {
    throw SettingsFileError(Reason(error));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that path names once symbolic links are followed; a link to
// nowhere names the file it would make.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0) return path;  // not a link, or nothing there
        if (static_cast<size_t>(n) == sizeof target) Fail(ENAMETOOLONG);
        const std::string next(target, static_cast<size_t>(n));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
    Fail(ELOOP);
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Holds the folder's lock while it lives. Another copy of the game holds it
// for a few milliseconds at a time; whoever holds it longer than the wait
// makes the update fail, rather than keep the window waiting. Where the file
// system has no locks the update goes on without one rather than fail.
class FolderLock {
  public:
    explicit FolderLock(const std::string& folder)
        : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (folder_.get() < 0) Fail(errno);
        const auto giveUp = std::chrono::steady_clock::now() + SettingsFileLockWait;
        while (::flock(folder_.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            if (std::chrono::steady_clock::now() >= giveUp)
                throw SettingsFileError("another program holds the lock on the folder " + folder);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    int fd() const { return folder_.get(); }

  private:
    Descriptor folder_;  // closing it releases the lock
};

bool IsTemporaryOf(std::string_view entry, std::string_view file) {
    if (entry.size() != file.size() + TemporaryMarker.size() + RandomCharacters) return false;
    if (!entry.starts_with(file) ||
        entry.substr(file.size(), TemporaryMarker.size()) != TemporaryMarker)
        return false;
    for (const char c : entry.substr(entry.size() - RandomCharacters))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Only ever called under the folder's lock, when no other update is writing one.
void RemoveLeftTemporaries(int folder, const std::string& file) {
    DIR* dir = ::fdopendir(::dup(folder));
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info {};
        if (IsTemporaryOf(entry->d_name, file) &&
            ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Puts contents in place of the file in one step: a new file beside it is
// written and synced, then renamed over the old one.
void ReplaceFile(int folder, const std::string& path, const std::string& contents) {
    struct stat old {};
    mode_t mode;
    if (::lstat(path.c_str(), &old) == 0) {
        // A file its owner made read-only stays as it is.
        if (::access(path.c_str(), W_OK) != 0) Fail(errno);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temp = path + std::string(TemporaryMarker) + std::string(RandomCharacters, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) Fail(errno);
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail(error);
    }
    ::fsync(folder);  // makes the rename itself last; the new file is complete either way
}

}  // namespace

FileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& why,
                          size_t largest) {
    text.clear();
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return FileRead::Missing;
        why = Reason(errno);
        return FileRead::Failed;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        why = Reason(errno);
        return FileRead::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "a folder, not a regular file" : "not a regular file";
        return FileRead::Failed;
    }
    const std::string tooLarge = "larger than " + std::to_string(largest >> 20) + " MiB";
    if (static_cast<uint64_t>(info.st_size) > largest) {
        why = tooLarge;
        return FileRead::Failed;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0) return FileRead::Ok;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = Reason(errno);
            return FileRead::Failed;
        }
        if (text.size() + static_cast<size_t>(n) > largest) {  // it grew meanwhile
            why = tooLarge;
            text.clear();
            return FileRead::Failed;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
}

SettingsFolderLock::SettingsFolderLock(const std::string& path) {
    const FolderLock lock(FolderOf(FollowLinks(path)));
    folder_ = ::dup(lock.fd());  // the lock goes with the open file, not the descriptor
    if (folder_ < 0) Fail(errno);
}

SettingsFolderLock::~SettingsFolderLock() {
    ::close(folder_);
}

void UpdateSettingsFile(const std::string& path, const std::function<void(std::string&)>& change) {
    const std::string file = FollowLinks(path);
    const FolderLock lock(FolderOf(file));
    RemoveLeftTemporaries(lock.fd(), NameOf(file));
    std::string text, why;
    // Only a file that is not there yet starts empty; one that cannot be read
    // is never replaced, or everything else in it would be lost.
    if (ReadSettingsFile(file, text, why) == FileRead::Failed) throw SettingsFileError(why);
    change(text);
    ReplaceFile(lock.fd(), file, text);
}
