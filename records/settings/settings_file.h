#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

// The settings file on disk, whatever a player's folder holds in its place.

// Why the file could not be read or replaced, in the system's words.
class SettingsFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Far above any real settings file; the high-score table needs a few hundred bytes.
constexpr size_t MaxSettingsFileBytes = size_t{16} << 20;

// How long an update waits for another program to let go of the folder's lock.
constexpr std::chrono::milliseconds SettingsFileLockWait{500};

enum class FileRead { Ok, Missing, Failed };

// Reads the whole file at path, following symbolic links. Only a regular
// file of at most MaxSettingsFileBytes is read; a pipe, a device or a folder
// is opened without blocking and left alone. On failure `why` says why.
FileRead ReadSettingsFile(const std::string& path, std::string& text, std::string& why,
                          size_t largest = MaxSettingsFileBytes);

// Holds the lock of the folder that holds the settings file at path while it
// lives, as an update does: what is done meanwhile never interleaves with
// another copy's update of that file. Throws SettingsFileError as an update does.
class SettingsFolderLock {
  public:
    explicit SettingsFolderLock(const std::string& path);
    ~SettingsFolderLock();
    SettingsFolderLock(const SettingsFolderLock&) = delete;
    SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;

  private:
    int folder_;  // closing it releases the lock
};

// Replaces the file at path with what `change` makes of its text, which is
// empty for a file not there yet. A symbolic link at path stays: the file it
// points to is replaced. The new text is written beside that file, synced and
// renamed over it, while the folder is locked against other copies of the
// game doing the same, so two updates never interleave (a lock that another
// program holds beyond SettingsFileLockWait fails the update); temporaries that an
// update killed half-way left in the folder are removed first. Throws
// SettingsFileError, and the file is then as it was.
void UpdateSettingsFile(const std::string& path, const std::function<void(std::string&)>& change);
