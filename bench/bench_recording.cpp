// The recording of a game as it is played: what it adds to a tick and to a
// key, and how large ten minutes of play come to.
#include <benchmark/benchmark.h>

#include "tools/bot/bot.h"

namespace {

// A game under way, its pair high in an empty well, recorded or not.
struct Playing {
    HeadlessHost host;
    Game game{host};
    explicit Playing(bool recorded) {
        game.Start();
        game.recorder.on = recorded;
        game.FormKeyDown(VK_RETURN);
        for (int r = -2; r <= 10; ++r)
            for (int c = 0; c < Board::Columns; ++c) game.board.set(c, r, Empty);
    }
    void Lift() {
        game.PieceA = {48, -16, 0, true};
        game.PieceB = {32, -16, 1, true};
    }
};

void RecordedTick(benchmark::State& state) {
    Playing p(state.range(0) == 1);
    int n = 0;
    for (auto _ : state) {
        if (++n % 40 == 0) p.Lift();  // falls 3 pixels a tick: never lands
        p.host.clock += 100;
        p.game.Timer1Timer();
    }
}
BENCHMARK(RecordedTick)->Name("RecordedTick/off")->Arg(0);
BENCHMARK(RecordedTick)->Name("RecordedTick/on")->Arg(1);

void RecordedKey(benchmark::State& state) {
    Playing p(state.range(0) == 1);
    p.Lift();
    bool left = false;
    for (auto _ : state) {
        p.game.FormKeyDown((left = !left) ? VK_LEFT : VK_RIGHT);
        p.host.clock += 7;
    }
}
BENCHMARK(RecordedKey)->Name("RecordedKey/off")->Arg(0);
BENCHMARK(RecordedKey)->Name("RecordedKey/on")->Arg(1);

// The bot plays 6000 ticks, ten minutes, pressing its keys; and the same
// with a key pressed at every other message point and a nested tick, as a
// busy player's would be.
void TenMinutes(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        BotGame bot(state.range(0) == 0 ? 4 : 8);
        bot.game().recorder.on = true;
        int points = 0;
        if (state.range(0) == 1)
            bot.host().atMessages = [&] {
                if (++points % 2 == 0) bot.game().FormKeyDown(VK_LEFT);
            };
        bot.Play(6000);
        bytes = RecordingText(bot.game().recorder.Current(), "1.0").size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(TenMinutes)->Name("RecordingOf10Minutes/bot")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(TenMinutes)->Name("RecordingOf10Minutes/busy")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
