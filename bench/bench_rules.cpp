// The rules: a chain resolution, the group search and the bot's games.
#include <benchmark/benchmark.h>

#include "tools/bot/bot.h"

namespace {

void SetRow(Game& game, int r, const char* cells) {
    for (int c = 0; c < Board::Columns; ++c)
        game.board.set(c, r, cells[c] == '.' ? Empty : cells[c] == 's' ? Stone : cells[c] - '0');
}

struct Started {
    HeadlessHost host;
    Game game{host};
    Started() { game.Start(); }
};

// A landing that clears a group and sets off two more: three groups in all.
void ChainResolution(benchmark::State& state) {
    Started s;
    for (auto _ : state) {
        for (int r = -2; r <= 12; ++r) SetRow(s.game, r, "......");
        SetRow(s.game, 9, "..2...");
        SetRow(s.game, 10, "..1...");
        SetRow(s.game, 11, ".21...");
        SetRow(s.game, 12, "2133..");
        s.game.PieceA = {48, 176, 3, true};
        s.game.PieceB = {32, 144, 0, false};
        s.game.Score = 0;
        s.game.StepPair();
        if (s.game.Score != 1740) state.SkipWithError("the chain did not run");
    }
}
BENCHMARK(ChainResolution)->Name("ChainResolution/three");

void MarkGroup(benchmark::State& state) {
    Started s;
    for (int r = 0; r <= 12; ++r) SetRow(s.game, r, "111111");
    for (auto _ : state) benchmark::DoNotOptimize(s.game.MarkGroup(0, 12));
}
BENCHMARK(MarkGroup)->Name("MarkGroup/full");

void WholeBotGame(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        BotGame game(seed++);
        benchmark::DoNotOptimize(game.Play(200000).score);
    }
}
BENCHMARK(WholeBotGame)->Name("BotGame")->Unit(benchmark::kMillisecond);

}  // namespace
