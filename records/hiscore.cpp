#include "records/hiscore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// Nothing is written under /usr while a program runs, not even by root: an
// installed game keeps its table with the user.
bool UnderUsr(const std::string& folder) {
    return folder == "/usr" || folder.starts_with("/usr/");
}

std::string HomeFolder(const char* home) {
    if (IsAbsolute(home)) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && IsAbsolute(entry->pw_dir))
        return entry->pw_dir;
    return {};
}

}  // namespace

std::string ChooseHiScoreFile(const std::string& programFolder, bool programFolderWritable,
                              const char* xdgConfigHome, const char* home) {
    if (programFolderWritable && !UnderUsr(programFolder)) return programFolder + "/ini.ini";
    if (IsAbsolute(xdgConfigHome)) return std::string(xdgConfigHome) + "/wispet/ini.ini";
    const std::string homeFolder = HomeFolder(home);
    if (!homeFolder.empty()) return homeFolder + "/.config/wispet/ini.ini";
    return programFolder + "/ini.ini";  // nowhere better; saving will say so
}

std::string HiScoreFile() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string folder = error ? std::string(".") : program.parent_path().string();
    const bool writable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
    return ChooseHiScoreFile(folder, writable, ::getenv("XDG_CONFIG_HOME"), ::getenv("HOME"));
}

void LoadHiScores(const TIniFile& ini, HiScoreNames& names, HiScoreValues& scores) {
    for (int i = 0; i < HiScoreEntries; ++i) {
        names[i] = ini.ReadString(HiScoreSection, "name" + std::to_string(i), "Foo");
        scores[i] = ini.ReadInteger(HiScoreSection, "score" + std::to_string(i), 0);
    }
}

void SaveHiScores(TIniFile& ini, const HiScoreNames& names, const HiScoreValues& scores) {
    IniWrites writes;
    for (int i = 0; i < HiScoreEntries; ++i) {
        writes.WriteString(HiScoreSection, "name" + std::to_string(i), names[i]);
        writes.WriteInteger(HiScoreSection, "score" + std::to_string(i), scores[i]);
    }
    const auto folder = std::filesystem::path(ini.FileName()).parent_path();
    std::error_code ignored;  // a folder that cannot be made shows as a failed write
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    ini.Write(writes);
}
