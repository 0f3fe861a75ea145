// wispet-bot: plays whole games headless with the greedy bot and reports.
//   wispet-bot --games N --seed S
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/bot/bot.h"

int main(int argc, char** argv) {
    long games = 10;
    unsigned long seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--games") == 0) {
            games = std::strtol(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::strtoul(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: wispet-bot --games N --seed S\n");
            return 2;
        }
    }
    if (games < 1 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: wispet-bot --games N --seed S\n");
        return 2;
    }

    constexpr int64_t maxTicks = 200000;  // a game this long is called off
    int64_t totalScore = 0, totalTicks = 0;
    int32_t best = 0;
    int longestChain = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long g = 0; g < games; ++g) {
        BotGame game(static_cast<uint32_t>(seed + g));
        const GameResult result = game.Play(maxTicks);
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
    return 0;
}
