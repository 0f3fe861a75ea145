#pragma once
// A game played live by the bot, recorded, one event at a time: after each
// event (each tick, each key), what the game was and what the window would
// have shown, to hold a replay's moments against.

#include <functional>
#include <string>
#include <vector>

#include "game/drawn_frame.h"
#include "game/replay.h"
#include "game/time_of_day.h"
#include "tools/bot/bot.h"

// The bot's host, keeping what its drawing hooks drew.
class FramedHost : public HeadlessHost {
  public:
    const GameState* game = nullptr;
    DrawnFrame frame;

    void RenderBoard() override {
        if (game) frame.BoardDrawn(*game);
    }
    void ShowPreviewTile(int box, int32_t color) override { frame.PreviewShown(box, color); }
    void LabelsChanged() override {
        if (game) frame.LabelsDrawn(*game);
    }
};

// The game at a moment between two events.
struct LiveMoment {
    GameState state;
    DrawnFrame frame;
    uint32_t check = 0;
    int clears = 0;  // clear cues the event before it gave
};

struct LiveGame {
    std::string text;                 // the recording
    std::vector<LiveMoment> moments;  // [0] before the Enter, [k] after the k-th event
    std::vector<Replay::Press> keys;  // every key pressed: its moment, and its time within 50 ms
};

// The bot's move for a fresh pair, a key at a time through `press`, and
// with `drop`, the pair dropped.
inline void SteerKeyByKey(Game& game, Bot& bot, const std::function<void(int)>& press, bool drop) {
    Move move = bot.Choose(game);
    for (; move.turns > 0; --move.turns) press(VK_UP);
    for (int tries = 0; tries < Board::Columns && game.PieceA.Falling && game.PieceB.Falling;
         ++tries) {
        const int column = PixelToCell(game.PieceA.X);
        if (column == move.column) break;
        press(column < move.column ? VK_RIGHT : VK_LEFT);
        if (PixelToCell(game.PieceA.X) == column) break;  // blocked
    }
    if (drop) press(VK_DOWN);
}

// The bot plays from the game as it stands (after Start, or after going on
// from a moment) until the recorder has its game or `ticks` have run. With
// `inside`, a key and a tick now and then come at the chains' message
// points. The clock runs 100 to 106 ms a tick from `host.clock`.
inline void PlayOn(Game& game, FramedHost& host, LiveGame& live, uint32_t seed, bool inside,
                   int64_t ticks = 20'000) {
    Bot bot;
    uint32_t jitter = seed * 2654435761u + 1u;
    const auto next = [&] {
        jitter ^= jitter << 13;
        jitter ^= jitter >> 17;
        jitter ^= jitter << 5;
        return jitter;
    };
    const uint32_t start = host.clock;
    int clears = host.clears;
    const auto moment = [&] {
        live.moments.push_back({game, host.frame, CheckValue(game), host.clears - clears});
        clears = host.clears;
    };
    int points = 0;
    int64_t eventTime = 0;
    host.atMessages = [&] {
        if (!inside || ++points % 3 != 0) return;
        if (points % 2 == 0) {
            game.Timer1Timer();
            return;
        }
        const int key = points % 4 == 1 ? VK_LEFT : VK_UP;
        live.keys.push_back({key, eventTime, live.moments.size()});
        game.FormKeyDown(key);
    };
    const auto press = [&](int key) {
        eventTime = MsBetween(start, host.clock);
        live.keys.push_back({key, eventTime, live.moments.size()});
        game.FormKeyDown(key);
        moment();
    };
    if (game.Idle) press(VK_RETURN);
    for (int64_t t = 0; t < ticks && !game.recorder.Finished(); ++t) {
        host.clock = (host.clock + 100 + next() % 7) % MsPerDay;
        eventTime = MsBetween(start, host.clock);
        game.Timer1Timer();
        moment();
        if (game.Idle || !game.PieceA.Falling || !game.PieceB.Falling || game.PieceA.Y > -13)
            continue;
        // Half the pairs dropped at once.
        SteerKeyByKey(game, bot, press, next() % 2 == 0);
    }
    host.atMessages = nullptr;
    if (game.recorder.Finished()) live.text = RecordingText(game.recorder.Current(), "test");
}

// A whole game from the program's start, its score into a table of ties.
inline LiveGame PlayLive(uint32_t seed, bool inside) {
    FramedHost host;
    Game game(host);
    host.game = &game;
    host.clock = seed % MsPerDay;
    game.Start();
    game.HiNames.fill("Tie");
    game.HiScores.fill(0);
    game.recorder.on = true;
    game.recorder.utcNowMs = [] { return int64_t{1'800'000'000'000}; };
    LiveGame live;
    live.moments.push_back({game, host.frame, CheckValue(game), 0});
    PlayOn(game, host, live, seed, inside);
    return live;
}
