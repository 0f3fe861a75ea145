#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/highscore.h"
#include "records/settings/inifile.h"

inline const char* const HiScoreSection = "HiScore";

// The high-score table's settings file, which other copies of the game may
// share. Each save first takes in what another copy saved since this one
// last read or wrote the file, so no copy drops another's entries.
class HiScoreFile {
  public:
    explicit HiScoreFile(std::string path) : ini_(std::move(path)) {}

    const std::string& FileName() const { return ini_.FileName(); }

    // The file's text, read once when the game starts. A file that cannot be
    // read gives the empty text, and so the default table; a line on standard
    // error says why.
    std::string ReadText() const;
    // Entry i from "name<i>" (default "Foo") and "score<i>" (default 0) of
    // the file's text.
    void Load(std::string_view text, HiScoreNames& names, HiScoreValues& scores);
    void Load(HiScoreNames& names, HiScoreValues& scores) { Load(ReadText(), names, scores); }

    // Places every entry the file holds beyond those this copy last read or
    // wrote into the table, by the same rule as a new score, then writes all
    // twelve keys, name0, score0, ... name5, score5, in one replacement of the
    // file, keeping the rest of it; makes the file's folder when it is
    // missing. Throws IniWriteError, and then the file and the table are as
    // they were.
    void Save(HiScoreNames& names, HiScoreValues& scores);

  private:
    using Entry = std::pair<std::string, int32_t>;

    TIniFile ini_;
    std::vector<Entry> known_;  // the entries of the file as this copy last read or wrote it
};
