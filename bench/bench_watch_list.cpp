// The Watch list's marks: as the list opens, each of its recordings (six
// entries of the table and the last game) is read from its file and played
// through to be checked. Seven games of ten minutes (the bot's game of seed
// 393, pressing its keys with the tick), more than a list is likely to hold,
// and seven of the bot's games at a player's pace, as long as they last.
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <vector>

#include "app/recording_entry.h"
#include "bench/players_pace.h"

namespace {

constexpr int ListedRecordings = 7;  // six entries and the last game

struct ListFiles {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    double bytes = 0, ticks = 0;
};

enum Games { TenMinutes, PlayersPace };

std::unique_ptr<ListFiles> Written(Games games) {
    auto f = std::make_unique<ListFiles>();
    for (uint32_t seed = 1; f->paths.size() < ListedRecordings; ++seed) {
        BotGame bot(games == TenMinutes ? 393 : seed);
        Game& game = bot.game();
        game.recorder.on = true;
        const int64_t ticks = games == TenMinutes
                                  ? bot.Play(6000).ticks
                                  : PlayAtAPlayersPace(game, bot.host(), 18000, seed, 150, 300);
        if (!game.Idle) game.EndEarly();
        if (!game.recorder.Finished()) continue;
        const std::string text = RecordingText(game.recorder.Current(), "1.0");
        const std::string path = f->dir.filePath(QString("%1.replay").arg(seed)).toStdString();
        std::ofstream(path) << text;
        f->paths.push_back(path);
        f->bytes += static_cast<double>(text.size());
        f->ticks += static_cast<double>(ticks);
    }
    return f;
}

void ListChecked(benchmark::State& state) {
    static const std::unique_ptr<ListFiles> lists[] = {Written(TenMinutes), Written(PlayersPace)};
    const ListFiles& list = *lists[state.range(0)];
    int asRecorded = 0;
    for (auto _ : state) {
        asRecorded = 0;
        for (const std::string& path : list.paths)
            asRecorded += RecordingMark(path) == QString::fromUtf8("✓");
    }
    state.counters["recordings"] = static_cast<double>(list.paths.size());
    state.counters["as recorded"] = asRecorded;
    state.counters["min/game"] = list.ticks / 600 / static_cast<double>(list.paths.size());
    state.counters["KiB/game"] = list.bytes / 1024 / static_cast<double>(list.paths.size());
}
BENCHMARK(ListChecked)
    ->Name("WatchListChecked/10min")
    ->Arg(TenMinutes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ListChecked)
    ->Name("WatchListChecked/player")
    ->Arg(PlayersPace)
    ->Unit(benchmark::kMillisecond);

}  // namespace
