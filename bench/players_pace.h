#pragma once
// The greedy bot at a player's pace, as the recording benchmarks and the
// recording the window is watched with play it.

#include <cstdint>

#include "tools/bot/bot.h"

// A small generator of the pace's jitter, the same on every run.
struct Jitter {
    uint32_t state;
    uint32_t operator()(uint32_t below) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state % below;
    }
};

// The bot's moves at a player's pace: the keys of each move one at a time,
// each at a moment of its own between the ticks, `gap` to `gap` + `spread`
// ms after the one before, and the pair dropped once it is there.
inline int64_t PlayAtAPlayersPace(Game& game, HeadlessHost& host, int64_t ticks, uint32_t seed,
                                  uint32_t gap, uint32_t spread) {
    Bot bot;
    Jitter jitter{seed * 2654435761u + 1u};
    Move move;
    bool steering = false;
    uint32_t nextTick = host.clock + 100, nextKey = 0;
    game.FormKeyDown(VK_RETURN);
    int64_t t = 0;
    while (t < ticks && !game.Idle) {
        if (steering && nextKey < nextTick) {
            host.clock = nextKey;
            nextKey += gap + jitter(spread);
            const int column = PixelToCell(game.PieceA.X);
            if (!game.PieceA.Falling || !game.PieceB.Falling) {
                steering = false;
            } else if (move.turns > 0) {
                --move.turns;
                game.FormKeyDown(VK_UP);
            } else if (column != move.column) {
                game.FormKeyDown(column < move.column ? VK_RIGHT : VK_LEFT);
                if (PixelToCell(game.PieceA.X) == column) move.column = column;  // blocked
            } else {
                game.FormKeyDown(VK_DOWN);
                steering = false;
            }
            continue;
        }
        host.clock = nextTick;
        nextTick += 98 + jitter(5);
        game.Timer1Timer();
        ++t;
        if (!steering && !game.Idle && game.PieceA.Falling && game.PieceB.Falling &&
            game.PieceA.Y <= -13) {
            move = bot.Choose(game);
            steering = true;
            nextKey = host.clock + gap + jitter(spread);
        }
    }
    return t;
}
