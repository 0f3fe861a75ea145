#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/recorder.h"
#include "game/replay.h"
#include "game/tally.h"

// What the history says of a game besides its recording.
struct GameSummary {
    int32_t score = 0;
    int64_t playedMs = 0;  // its play time, pauses left out
    GameTally tally;       // the pairs it placed, its longest chain, its largest group
    int tablePlace = 0;    // where its score entered the table: 1 the top to 6; 0 nowhere
    bool practice = false;
    bool closed = false;  // the window closed while it was in play, which ended it

    int64_t Seconds() const { return playedMs / 1000; }  // rounded down
};

// A game kept in the history.
struct KeptGame {
    std::string path;   // its recording, a path from the root
    std::string ended;  // when it ended, in UTC as recordings write it: "2026-12-19T22:59:58.123Z"
    GameSummary summary;
};

// The player's figures over the games kept, practice games left out of every one.
struct HistoryStats {
    static constexpr size_t ChartedGames = 50;

    int games = 0;
    int64_t seconds = 0;  // the games' whole seconds, added up
    int32_t bestScore = 0;
    int32_t bestChain = 0;
    int64_t meanLast10 = 0;  // the mean score of the last ten games, rounded to whole points
    int64_t meanAll = 0;
    std::vector<int32_t> lastScores;  // of the last ChartedGames games, the oldest first
};
HistoryStats StatsOf(const std::vector<KeptGame>& newestFirst);

// A recording's file with the summary among the notes of its header (the
// score is the recording's own), which readers that know nothing of them
// pass by. Only the notes tell a kept game's recording from another.
std::string KeptGameText(const Recording& recording, const GameSummary& summary,
                         const std::string& gameVersion);
// The summary in a recording's header; zeros where the header holds none.
GameSummary SummaryOf(std::string_view text);

// How a recording played: as the replay gives it, except that a kept game
// that the window's close ended in play ends at that close, with the score
// it had then.
Replay::Outcome OutcomeOf(Replay& replay, const GameSummary& summary);

// The history of the games played: the last MostGames of them, each
// game's recording with its summary, in a folder of their own.
class GameHistory {
  public:
    static constexpr size_t MostGames = 200;

    // Written under the lock of the settings file's folder, as the table is.
    GameHistory(std::string folder, std::string settingsFile)
        : folder_(std::move(folder)), settingsFile_(std::move(settingsFile)) {}
    const std::string& Folder() const { return folder_; }

    // The games kept, the newest first: what their headers say (each file's
    // first few KiB are read). A file that cannot be read is left out.
    std::vector<KeptGame> List() const;
    // The newest; nothing while none is kept.
    std::optional<KeptGame> Last() const;

    // Keeps a game that has come to its end in a file of its own, under a
    // name no other takes, then lets the oldest go beyond MostGames; while
    // it does so, no other copy of the game does. False, with `why` in the
    // words of the settings file's errors, when it could not be written: the
    // history is then as it was.
    bool Keep(const Recording& recording, const GameSummary& summary,
              const std::string& gameVersion, std::string& why) const;

  private:
    struct Found {
        std::string path;
        std::optional<KeptGame> game;  // nothing for a file that cannot be read
    };
    // Every recording file in the folder, in no order.
    std::vector<Found> All() const;
    void LetTheOldestGo() const;

    std::string folder_;
    std::string settingsFile_;
};
