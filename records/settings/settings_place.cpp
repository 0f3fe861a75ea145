#include "records/settings/settings_place.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

namespace {

// Nothing is written under /usr while a program runs, not even by root: an
// installed game keeps its files with the user.
bool UnderUsr(const std::string& folder) {
    return folder == "/usr" || folder.starts_with("/usr/");
}

}  // namespace

std::string HomeFolder(const char* home) {
    if (IsAbsolute(home)) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && IsAbsolute(entry->pw_dir))
        return entry->pw_dir;
    return {};
}

bool KeepsFilesBeside(const ProgramFolder& program) {
    return program.writable && !program.installed && !UnderUsr(program.path);
}

std::string ChooseSettingsFile(const ProgramFolder& program, const char* xdgConfigHome,
                               const char* home) {
    if (KeepsFilesBeside(program)) return program.path + "/ini.ini";
    if (IsAbsolute(xdgConfigHome)) return std::string(xdgConfigHome) + "/wispet/ini.ini";
    const std::string homeFolder = HomeFolder(home);
    if (!homeFolder.empty()) return homeFolder + "/.config/wispet/ini.ini";
    return program.path + "/ini.ini";  // nowhere better; saving will say so
}

ProgramFolder ThisProgramFolder(const std::string& desktopEntry) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    ProgramFolder folder;
    folder.path = error ? std::string(".") : program.parent_path().string();
    folder.writable = ::faccessat(AT_FDCWD, folder.path.c_str(), W_OK, AT_EACCESS) == 0;
    const std::string entry = folder.path + "/../share/applications/" + desktopEntry + ".desktop";
    folder.installed = ::access(entry.c_str(), F_OK) == 0;
    return folder;
}

std::string SettingsFileOfThisProgram(const std::string& desktopEntry) {
    return ChooseSettingsFile(ThisProgramFolder(desktopEntry), ::getenv("XDG_CONFIG_HOME"),
                              ::getenv("HOME"));
}
