#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/highscore.h"
#include "game/recorder.h"
#include "game/replay.h"

// How a recording file's name ends.
inline constexpr std::string_view RecordingExtension = ".replay";

// A recording kept on the shelf, and what its header says.
struct KeptRecording {
    std::string path;
    RecordingHeader header;
};
using EntryRecordings = std::array<std::optional<KeptRecording>, HiScoreEntries>;

// A recording that waits to be kept with its entry.
struct WaitingRecording {
    std::string text;  // the whole file
    std::string name;
    int32_t score = 0;
    int64_t endedUtcMs = 0;
};

// The recordings of the high-score table, in a folder of their own, kept
// with the entries of the table in the settings file: each entry keeps the
// recording whose name and score are its own (of two alike, the newer goes
// with the higher entry, as the newer score was placed above the older), and
// a recording no entry keeps goes.
class RecordingShelf {
  public:
    RecordingShelf(std::string folder, std::string settingsFile)
        : folder_(std::move(folder)), settingsFile_(std::move(settingsFile)) {}

    // The recording of each entry of this table, where there is one.
    EntryRecordings Assign(const HiScoreNames& names, const HiScoreValues& scores) const;
    // The same for the table in the settings file as it stands.
    EntryRecordings AssignToTheFile() const;

    // Under the lock of the settings file's folder, so that no other copy
    // of the game saves meanwhile: writes each waiting recording whose entry
    // the file's table holds, then takes away every recording that no entry
    // of it keeps. `waiting` is left with the recordings that could not be
    // written, and the reasons are given back, one for each.
    std::vector<std::string> Keep(std::vector<WaitingRecording>& waiting);

    const std::string& Folder() const { return folder_; }

    // The name as the settings file keeps it (a line break becomes a blank).
    static std::string AsTheFileKeepsIt(const std::string& name);

  private:
    std::vector<KeptRecording> List() const;
    // Of `all`, the recording of each entry of this table.
    static EntryRecordings Matched(std::vector<KeptRecording> all, const HiScoreNames& names,
                                   const HiScoreValues& scores);
    bool ReadTable(HiScoreNames& names, HiScoreValues& scores) const;

    std::string folder_;
    std::string settingsFile_;
};

// A path in `folder` that no file takes yet, for the recording of a game that
// ended at endedUtcMs (UTC milliseconds since 1970) with `score`:
// "20261219T225958.123Z-1234.replay", or with "-2", "-3" ... before the
// extension where that is taken. It stays free only under the folder's lock.
std::string FreeRecordingPath(const std::string& folder, int64_t endedUtcMs, int32_t score);

// Reads a recording file: at most LargestRecording, a regular file only.
// False with `why` when it cannot be read.
bool ReadRecordingFile(const std::string& path, std::string& text, std::string& why);
