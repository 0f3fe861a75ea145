#pragma once

#include <cstdint>

#include "tools/bot/headless_host.h"

// Where to put the current pair: how many turns, then which column PieceA goes to.
struct Move {
    int turns = 0;
    int column = 3;
};

// A greedy player: tries every column and turn of the current pair on a copy
// of the game and takes the one that scores most, or else keeps the stack lowest.
class Bot {
  public:
    Move Choose(const GameState& state);
    // Presses the keys that steer the pair to `move`; drops it when `drop` is set.
    static void Steer(Game& game, Move move, bool drop);

  private:
    HeadlessHost host_;
};

// What one finished game came to.
struct GameResult {
    int32_t score = 0;
    int64_t ticks = 0;
    int longestChain = 0;  // groups removed by one landing
};

// A whole headless game with the bot at the keys. Each tick advances the
// clock by 100 ms plus a little jitter drawn from `seed`, so a seed replays a game.
class BotGame {
  public:
    explicit BotGame(uint32_t seed);
    GameResult Play(int64_t maxTicks);
    Game& game() { return game_; }
    HeadlessHost& host() { return host_; }
    // Called after every tick and every bot move.
    std::function<void()> afterEachStep;
    // True while the bot presses its keys, false while a tick runs.
    bool steering() const { return steering_; }

  private:
    uint32_t NextJitter();

    HeadlessHost host_;
    Game game_{host_};
    Bot bot_;
    uint32_t state_;
    bool steering_ = false;
};
