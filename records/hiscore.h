#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "records/inifile.h"

using HiScoreNames = std::array<std::string, HiScoreEntries>;
using HiScoreValues = std::array<int32_t, HiScoreEntries>;

inline const char* const HiScoreSection = "HiScore";

// "ini.ini" beside the program when its folder can be written and does not
// lie under /usr, otherwise
// ini.ini in the user's configuration folder (XDG_CONFIG_HOME, or ~/.config),
// under "wispet". xdgConfigHome and home may be null; relative ones are not used.
std::string ChooseHiScoreFile(const std::string& programFolder, bool programFolderWritable,
                              const char* xdgConfigHome, const char* home);

// The same for the running program.
std::string HiScoreFile();

// Entry i from "name<i>" (default "Foo") and "score<i>" (default 0).
void LoadHiScores(const TIniFile& ini, HiScoreNames& names, HiScoreValues& scores);

// All twelve keys, name0, score0, ... name5, score5, in one replacement of
// the file; creates the file's folder when it is missing. Throws
// IniWriteError, and the file then holds none of them.
void SaveHiScores(TIniFile& ini, const HiScoreNames& names, const HiScoreValues& scores);
