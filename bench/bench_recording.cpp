// The recording of a game as it is played: what it adds to a tick and to a
// key of a game in play, and how large ten minutes of play come to.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <deque>

#include "app/u1.h"

#include "bench/players_pace.h"
#include "game/replay.h"
#include "tools/bot/bot.h"

namespace {

// Ticks of games in play and nothing else: each pair falls where it comes
// in, lands, clears what it completes and settles, stones rise, the well
// fills up, the game ends (the name goes into the table) and the next
// starts, recorded or not. The counters say how many of the ticks ran in a
// game in play and how many games they made.
void RecordedTick(benchmark::State& state) {
    HeadlessHost host;
    Game game{host};
    game.Start();
    game.recorder.on = state.range(0) == 1;
    int64_t inPlay = 0, games = 0;
    for (auto _ : state) {
        if (game.Idle) {
            if (game.labels.table) game.FormKeyDown(VK_RETURN);  // a fresh board
            game.FormKeyDown(VK_RETURN);
            ++games;
        }
        inPlay += !game.Idle;
        host.clock += 100;
        game.Timer1Timer();
    }
    state.counters["in play"] =
        benchmark::Counter(static_cast<double>(inPlay), benchmark::Counter::kAvgIterations);
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(RecordedTick)->Name("RecordedTick/off")->Arg(0);
BENCHMARK(RecordedTick)->Name("RecordedTick/on")->Arg(1);

// Keys steering a pair that falls in the middle of the well: left, a turn,
// right, a turn, each recorded or not. It never lands: no tick runs.
void RecordedKey(benchmark::State& state) {
    HeadlessHost host;
    Game game{host};
    game.Start();
    game.recorder.on = state.range(0) == 1;
    game.FormKeyDown(VK_RETURN);
    for (int r = Board::FirstRow; r <= 8; ++r)
        for (int c = 0; c < Board::Columns; ++c) game.board.set(c, r, Empty);
    game.PieceA = {48, 40, 0, true};
    game.PieceB = {32, 40, 1, true};
    constexpr int keys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_UP};
    size_t n = 0;
    for (auto _ : state) {
        game.FormKeyDown(keys[n++ % 4]);
        host.clock += 7;
    }
    if (game.Idle || !game.PieceA.Falling) state.SkipWithError("the pair was not in play");
}
BENCHMARK(RecordedKey)->Name("RecordedKey/off")->Arg(0);
BENCHMARK(RecordedKey)->Name("RecordedKey/on")->Arg(1);

// Ten minutes, 6000 ticks, of a game recorded: the bot's, which presses the
// keys of a move at once with the tick; the same with a key pressed at
// every other message point, as a busy player's would be; and the bot's
// moves at a player's pace, a key every 150 to 450 ms, and at a fast
// player's, every 60 to 200 ms (about 3 and 7 keys a second). The counters
// give the recording's size, the ticks the game ran (it may end before its
// ten minutes), what that comes to for ten minutes, and the keys pressed.
enum Pace { AtOnce, Busy, PlayersPace, FastPlayersPace };

void TenMinutes(benchmark::State& state) {
    const auto pace = static_cast<Pace>(state.range(0));
    const auto seed = static_cast<uint32_t>(state.range(1));
    size_t bytes = 0;
    int64_t ticks = 0, keys = 0;
    for (auto _ : state) {
        BotGame bot(seed);
        Game& game = bot.game();
        game.recorder.on = true;
        int points = 0;
        if (pace == Busy)
            bot.host().atMessages = [&] {
                if (++points % 2 == 0) game.FormKeyDown(VK_LEFT);
            };
        if (pace == PlayersPace)
            ticks = PlayAtAPlayersPace(game, bot.host(), 6000, seed, 150, 300);
        else if (pace == FastPlayersPace)
            ticks = PlayAtAPlayersPace(game, bot.host(), 6000, seed, 60, 140);
        else
            ticks = bot.Play(6000).ticks;
        const std::string text = RecordingText(game.recorder.Current(), "1.0");
        bytes = text.size();
        keys = 0;
        for (size_t at = text.find("key "); at != std::string::npos; at = text.find("key ", at + 1))
            ++keys;
    }
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["KiB/10min"] = static_cast<double>(bytes) / 1024.0 * 6000.0 / ticks;
    state.counters["keys/s"] = static_cast<double>(keys) * 10.0 / ticks;
}
BENCHMARK(TenMinutes)->Name("RecordingOf10Minutes/bot")->Args({AtOnce, 5});
BENCHMARK(TenMinutes)->Name("RecordingOf10Minutes/busy")->Args({Busy, 5});
BENCHMARK(TenMinutes)->Name("RecordingOf10Minutes/player")->Args({PlayersPace, 48});
BENCHMARK(TenMinutes)->Name("RecordingOf10Minutes/fast")->Args({FastPlayersPace, 29});

// A recording of ten minutes, as RecordingOf10Minutes plays it: the bot's,
// or the bot's at a player's pace; and how many ticks it ran.
std::string TenMinutesRecorded(Pace pace, uint32_t seed, int64_t& ticks) {
    BotGame bot(seed);
    bot.game().recorder.on = true;
    ticks = pace == PlayersPace ? PlayAtAPlayersPace(bot.game(), bot.host(), 6000, seed, 150, 300)
                                : bot.Play(6000).ticks;
    return RecordingText(bot.game().recorder.Current(), "1.0");
}

// Studying a recording of ten minutes: a seek from its start to its end,
// and back to its start, each the game played again from its start without
// drawing or sound. The recordings are those of RecordingOf10Minutes: the
// bot's, and the bot's at a player's pace.
void SeekIn10Minutes(benchmark::State& state) {
    const auto pace = static_cast<Pace>(state.range(0));
    const auto seed = static_cast<uint32_t>(state.range(1));
    const bool back = state.range(2) == 1;
    int64_t ticks = 0;
    const std::string text = TenMinutesRecorded(pace, seed, ticks);
    Replay replay;
    RecordingRefusal refusal;
    if (!replay.Load(text, refusal)) {
        state.SkipWithError(RefusalText(refusal).c_str());
        return;
    }
    const size_t end = replay.MomentCount() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        replay.Seek(back ? end : 0, refusal);
        state.ResumeTiming();
        replay.Seek(back ? 0 : end, refusal);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["moments"] = static_cast<double>(end + 1);
}
BENCHMARK(SeekIn10Minutes)->Name("SeekIn10Minutes/bot, to the end")->Args({AtOnce, 5, 0});
BENCHMARK(SeekIn10Minutes)->Name("SeekIn10Minutes/player, to the end")->Args({PlayersPace, 48, 0});
// Each seek back comes after one to the end, which is not timed: a few of them.
BENCHMARK(SeekIn10Minutes)
    ->Name("SeekIn10Minutes/player, to the start")
    ->Args({PlayersPace, 48, 1})
    ->Iterations(200);

// The same in the window, as the player asks for it: the bot's recording
// held, End from its start (or Home from its end), the seek and the whole
// picture of the moment drawn, the bar and the keys pressed with it.
void WindowSeekIn10Minutes(benchmark::State& state) {
    const bool back = state.range(0) == 1;
    int64_t ticks = 0;
    const std::string text = TenMinutesRecorded(AtOnce, 5, ticks);
    QTemporaryDir scratch;
    Tmainform window(scratch.filePath("ini.ini").toStdString());
    window.show();
    std::string why;
    if (!window.watch.Start(text, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    window.watch.Do(Command::Hold);
    for (auto _ : state) {
        state.PauseTiming();
        window.watch.Do(back ? Command::ToEnd : Command::ToStart);
        state.ResumeTiming();
        window.watch.Do(back ? Command::ToStart : Command::ToEnd);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
}
BENCHMARK(WindowSeekIn10Minutes)->Name("SeekIn10Minutes/window, End")->Arg(0)->Iterations(100);
BENCHMARK(WindowSeekIn10Minutes)->Name("SeekIn10Minutes/window, Home")->Arg(1)->Iterations(100);

}  // namespace
