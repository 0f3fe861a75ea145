// The history of games, full: 200 of the bot's games at a player's pace, a
// key every 150 to 450 ms, or as the bot presses its keys, at once with the
// tick (its games last longer), each played to its end (or called off after
// half an hour), kept as the window keeps them. What they take on disk, what
// listing them (each file's header) with their figures costs, as the
// command line and the games' view do, and what keeping one more costs at
// the end of a game, the oldest going.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "bench/players_pace.h"
#include "records/recordings/game_history.h"

namespace {

constexpr int64_t HalfAnHour = 18000;  // ticks

struct FullHistory {
    QTemporaryDir dir;
    std::unique_ptr<GameHistory> history;
    std::vector<std::pair<Recording, GameSummary>> games;
    double bytes = 0, blocks = 0, largest = 0, ticks = 0;
};

enum Pace { PlayersPace, AtOnce };

std::unique_ptr<FullHistory> Filled(Pace pace) {
    auto f = std::make_unique<FullHistory>();
    f->history = std::make_unique<GameHistory>(f->dir.filePath("history").toStdString(),
                                               f->dir.filePath("ini.ini").toStdString());
    for (uint32_t seed = 1; f->games.size() < GameHistory::MostGames; ++seed) {
        BotGame bot(seed);
        Game& game = bot.game();
        game.recorder.on = true;
        game.recorder.utcNowMs = [seed] { return INT64_C(1797721198123) + seed * 600000; };
        const int64_t ticks = pace == PlayersPace
                                  ? PlayAtAPlayersPace(game, bot.host(), HalfAnHour, seed, 150, 300)
                                  : bot.Play(HalfAnHour).ticks;
        f->ticks += static_cast<double>(ticks);
        GameSummary summary{game.Score, ticks * 100, game.tally, 0, false, !game.Idle};
        Recording recording = game.recorder.Current();
        recording.score = game.Score;
        recording.endedUtcMs = game.recorder.utcNowMs();
        std::string why;
        if (!f->history->Keep(recording, summary, "1.0", why)) std::abort();
        f->games.emplace_back(std::move(recording), summary);
    }
    for (const KeptGame& kept : f->history->List()) {
        struct stat info {};
        if (::stat(kept.path.c_str(), &info) != 0) continue;
        f->bytes += static_cast<double>(info.st_size);
        f->blocks += static_cast<double>(info.st_blocks) * 512;
        f->largest = std::max(f->largest, static_cast<double>(info.st_size));
    }
    return f;
}

const FullHistory& Full(int64_t pace) {
    static const std::unique_ptr<FullHistory> full[] = {Filled(PlayersPace), Filled(AtOnce)};
    return *full[pace];
}

void ListedWithFigures(benchmark::State& state) {
    const FullHistory& full = Full(state.range(0));
    size_t listed = 0;
    for (auto _ : state) {
        const std::vector<KeptGame> games = full.history->List();
        benchmark::DoNotOptimize(StatsOf(games));
        listed = games.size();
    }
    state.counters["games"] = static_cast<double>(listed);
    state.counters["KiB"] = full.bytes / 1024;
    state.counters["KiB on disk"] = full.blocks / 1024;
    state.counters["KiB/game"] = full.bytes / 1024 / static_cast<double>(listed);
    state.counters["largest KiB"] = full.largest / 1024;
    state.counters["min/game"] = full.ticks / 600 / static_cast<double>(listed);
}
BENCHMARK(ListedWithFigures)
    ->Name("HistoryOf200Games/listed/player")
    ->Arg(PlayersPace)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ListedWithFigures)
    ->Name("HistoryOf200Games/listed/bot")
    ->Arg(AtOnce)
    ->Unit(benchmark::kMillisecond);

void KeptOneMore(benchmark::State& state) {
    const FullHistory& full = Full(state.range(0));
    size_t n = 0;
    std::string why;
    for (auto _ : state) {
        const auto& [recording, summary] = full.games[n++ % full.games.size()];
        Recording later = recording;
        later.endedUtcMs += INT64_C(86400000) * 365;  // newer than all: the oldest goes
        later.endedUtcMs += static_cast<int64_t>(n);
        if (!full.history->Keep(later, summary, "1.0", why)) state.SkipWithError(why.c_str());
    }
}
BENCHMARK(KeptOneMore)
    ->Name("HistoryOf200Games/keptOneMore/player")
    ->Arg(PlayersPace)
    ->Unit(benchmark::kMillisecond);

}  // namespace
