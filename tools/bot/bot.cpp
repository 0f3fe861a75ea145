#include "tools/bot/bot.h"

#include <algorithm>
#include <limits>

namespace {

// Lower is better: tall columns, and very tall ones most of all.
int64_t StackCost(const Game& game) {
    int64_t cost = 0;
    for (int c = 0; c < Board::Columns; ++c) {
        int height = 0;
        for (int r = Board::TopVisibleRow; r <= Board::BottomVisibleRow; ++r) {
            if (game.board.code(c, r) != Empty) {
                height = Board::BottomVisibleRow + 1 - r;
                break;
            }
        }
        cost += height * height;
    }
    return cost;
}

}  // namespace

void Bot::Steer(Game& game, Move move, bool drop) {
    for (int t = 0; t < move.turns; ++t) game.FormKeyDown(VK_UP);
    for (int tries = 0; tries < Board::Columns; ++tries) {
        const int column = PixelToCell(game.PieceA.X);
        if (column == move.column || !game.PieceA.Falling || !game.PieceB.Falling) break;
        game.FormKeyDown(column < move.column ? VK_RIGHT : VK_LEFT);
        if (PixelToCell(game.PieceA.X) == column) break;  // blocked
    }
    if (drop) game.FormKeyDown(VK_DOWN);
}

Move Bot::Choose(const GameState& state) {
    Move best;
    int64_t bestValue = std::numeric_limits<int64_t>::min();
    for (int turns = 0; turns < 4; ++turns) {
        for (int column = 0; column < Board::Columns; ++column) {
            Game trial(host_);
            static_cast<GameState&>(trial) = state;
            trial.WorkList = std::make_unique<std::deque<Cell*>>();
            const Move move{turns, column};
            Steer(trial, move, true);
            int64_t value = int64_t{trial.Score - state.Score} * 100 - StackCost(trial);
            for (int c = 0; c < Board::Columns; ++c)
                if (trial.board.code(c, -1) != Empty) value -= 1'000'000;
            if (trial.Idle) value -= 10'000'000;
            if (value > bestValue) {
                bestValue = value;
                best = move;
            }
        }
    }
    return best;
}

BotGame::BotGame(uint32_t seed) : state_(seed * 2654435761u + 1u) {
    host_.clock = seed % 86400000u;
    game_.Start();
}

uint32_t BotGame::NextJitter() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

GameResult BotGame::Play(int64_t maxTicks) {
    GameResult result;
    // Runs one operation and notes how many groups it cleared.
    auto run = [&](auto&& operation) {
        const int clearsBefore = host_.clears;
        operation();
        result.longestChain = std::max(result.longestChain, host_.clears - clearsBefore);
        if (afterEachStep) afterEachStep();
    };
    if (game_.labels.table) game_.FormKeyDown(VK_RETURN);  // from game over to a fresh board
    game_.FormKeyDown(VK_RETURN);
    while (!game_.Idle && result.ticks < maxTicks) {
        host_.clock = (host_.clock + 100 + NextJitter() % 7) % 86400000u;
        run([&] { game_.Timer1Timer(); });
        ++result.ticks;
        if (!game_.Idle && game_.PieceA.Falling && game_.PieceB.Falling && game_.PieceA.Y <= -13) {
            // Half the pairs are dropped at once, the others left to fall.
            const Move move = bot_.Choose(game_);
            const bool drop = NextJitter() % 2 == 0;
            steering_ = true;
            run([&] { Bot::Steer(game_, move, drop); });
            steering_ = false;
        }
    }
    result.score = game_.Score;
    return result;
}
