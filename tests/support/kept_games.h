#pragma once
// Histories of the tests' own: games kept as the window keeps them, with
// the summaries the tests give them.

#include <QString>
#include <string>

#include "records/recordings/game_history.h"
#include "support/scratch_mainform.h"
#include "tools/bot/bot.h"

// 2026-12-19T22:59:58.123Z.
constexpr int64_t SomeEnd = INT64_C(1797721198123);

// What a kept game came to, as the test has it.
struct FixtureGame {
    int32_t score = 0;
    int64_t playedMs = 60000;
    int place = 0;  // the place its score took in the table; 0 none
    bool practice = false;
    int32_t chain = 0;
};

// A recording of nothing but its header, which lists as any other but cannot be watched.
inline Recording HeaderOnly() {
    Recording recording;
    recording.well.fill("......");
    return recording;
}

// A whole game of the bot's, recorded, that plays and is watched as a
// player's would; every entry of the table it started with is named
// `tableName`, so that a window watching it shows whose recording it is.
inline Recording PlayedByTheBot(uint32_t seed, const std::string& tableName = "Foo") {
    BotGame bot(seed);
    bot.game().HiNames.fill(tableName);
    bot.game().recorder.on = true;
    bot.game().recorder.utcNowMs = [] { return SomeEnd; };
    bot.Play(20000);
    return bot.game().recorder.Current();
}

// Kept in the history as a game that ended `endedUtcMs`, as `game` says;
// the recording's score is the game's.
inline bool KeepGame(const GameHistory& history, Recording recording, int64_t endedUtcMs,
                     const FixtureGame& game) {
    recording.score = game.score;
    recording.endedUtcMs = endedUtcMs;
    recording.name = game.place > 0 ? "Abc" : "";
    const GameSummary summary{game.score, game.playedMs, {10, game.chain, game.chain > 0 ? 4 : 0},
                              game.place, game.practice, false};
    std::string why;
    return history.Keep(recording, summary, "1.0", why);
}

// The history of a window of the tests', beside its settings.
inline GameHistory HistoryOf(const ScratchSettings& settings) {
    return GameHistory((settings.folder() + "/history").toStdString(), settings.file());
}

// Three of the bot's games that can be watched, the newest last, their
// tables named "G1", "G2", "G3" in the order they were played.
inline bool KeepWatchable(const GameHistory& history) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const Recording played = PlayedByTheBot(seed, QString("G%1").arg(seed).toStdString());
        if (!KeepGame(history, played, SomeEnd + seed * 60000, {played.score})) return false;
    }
    return true;
}

// Which of those the window watches: "G1" to "G3"; nothing while it watches none.
inline std::string Watched(const Tmainform& w) {
    return w.watch.Watched() ? w.watch.Watched()->game().HiNames[0] : std::string();
}
