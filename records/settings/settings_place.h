#pragma once

#include <string>

// Where the game keeps its settings file, ini.ini, which holds the
// high-score table and the player's options.

// The folder of a copy of the game and what the choice depends on in it.
struct ProgramFolder {
    std::string path;
    bool writable = false;
    // Its desktop entry is installed beside it: the program lies in PREFIX/bin
    // or PREFIX/games, and PREFIX/share/applications holds the entry.
    bool installed = false;
};

// The game keeps its files beside the program: a copy played from the
// folder it was built or unpacked in (writable, not installed, not under /usr).
bool KeepsFilesBeside(const ProgramFolder& program);

// The running program's folder, whose desktop entry is `desktopEntry`.desktop.
ProgramFolder ThisProgramFolder(const std::string& desktopEntry);

// A path given, and from the root.
bool IsAbsolute(const char* path);

// The user's home folder: home when it is absolute, else the password database's; may be empty.
std::string HomeFolder(const char* home);

// ini.ini beside the program when that is a copy played from the folder it
// was built or unpacked in (writable, not installed, not under /usr);
// otherwise ini.ini in the user's configuration folder (XDG_CONFIG_HOME, or
// ~/.config), under "wispet". xdgConfigHome and home may be null; relative
// ones are not used.
std::string ChooseSettingsFile(const ProgramFolder& program, const char* xdgConfigHome,
                               const char* home);

// The same for the running program, whose desktop entry is
// `desktopEntry`.desktop. Worked out once, when the game starts.
std::string SettingsFileOfThisProgram(const std::string& desktopEntry);
