// wispet-bot: plays whole games headless with the greedy bot and reports.
//   wispet-bot --games N --seed S [--record FILE]
// --record writes the recording of the longest game to FILE, as the game
// keeps one with its entry in the table.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/bot/bot.h"

int main(int argc, char** argv) {
    long games = 10;
    unsigned long seed = 1;
    const char* record = nullptr;
    const char* usage = "usage: wispet-bot --games N --seed S [--record FILE]\n";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0) {
            games = std::strtol(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::strtoul(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--record") == 0) {
            record = argv[i + 1];
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (games < 1 || argc % 2 == 0) {
        std::fputs(usage, stderr);
        return 2;
    }

    constexpr int64_t maxTicks = 200000;  // a game this long is called off
    int64_t totalScore = 0, totalTicks = 0;
    int32_t best = 0;
    int longestChain = 0;
    int64_t longestGame = -1;
    std::string recording;
    const auto start = std::chrono::steady_clock::now();
    for (long g = 0; g < games; ++g) {
        BotGame game(static_cast<uint32_t>(seed + g));
        game.game().recorder.on = record != nullptr;
        const GameResult result = game.Play(maxTicks);
        if (record && result.ticks > longestGame) {
            longestGame = result.ticks;
            recording = RecordingText(game.game().recorder.Current(), "1.0");
        }
        totalScore += result.score;
        totalTicks += result.ticks;
        best = std::max(best, result.score);
        longestChain = std::max(longestChain, result.longestChain);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games %ld  seed %lu\n", games, seed);
    std::printf("games per second %.2f\n", games / seconds);
    std::printf("mean score %.1f\n", double(totalScore) / games);
    std::printf("best score %d\n", best);
    std::printf("longest chain %d\n", longestChain);
    std::printf("mean game length %.1f ticks\n", double(totalTicks) / games);
    if (record) {
        std::ofstream out(record, std::ios::binary);
        if (!(out << recording) || !out.flush()) {
            std::fprintf(stderr, "wispet-bot: cannot write %s\n", record);
            return 1;
        }
        std::printf("recorded a game of %lld ticks in %s\n", static_cast<long long>(longestGame),
                    record);
    }
    return 0;
}
