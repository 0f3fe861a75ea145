// bench-watch-recording FILE: writes the recording that the window is
// watched with: two minutes of the greedy bot's game at a player's pace,
// which the bot then ends early, its score entering the table.
#include <cstdio>
#include <fstream>

#include "bench/players_pace.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench-watch-recording FILE\n");
        return 2;
    }
    constexpr uint32_t Seed = 48;
    BotGame bot(Seed);
    Game& game = bot.game();
    game.recorder.on = true;
    PlayAtAPlayersPace(game, bot.host(), 1200, Seed, 150, 300);
    game.EndEarly();
    std::ofstream(argv[1], std::ios::binary) << RecordingText(game.recorder.Current(), "1.0");
    return game.recorder.Finished() ? 0 : 1;
}
