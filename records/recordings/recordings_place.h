#pragma once

#include <string>

#include "records/settings/settings_place.h"

// Where the game keeps the recordings of its high scores: in "recordings"
// beside ini.ini when that lies beside the program; otherwise in the user's
// data folder (XDG_DATA_HOME, or ~/.local/share), under "wispet/recordings".
// xdgDataHome and home may be null; relative ones are not used.
std::string ChooseRecordingsFolder(const ProgramFolder& program, const char* xdgDataHome,
                                   const char* home);

// The same for the running program, whose desktop entry is `desktopEntry`.desktop.
std::string RecordingsFolderOfThisProgram(const std::string& desktopEntry);

// The folder beside a settings file: for a settings file of a test's or a tool's own.
std::string RecordingsFolderBeside(const std::string& settingsFile);

// The history of games, "history" beside the recordings folder.
std::string HistoryFolderBeside(const std::string& recordingsFolder);
std::string HistoryFolderOfThisProgram(const std::string& desktopEntry);
