#pragma once

#include <cstring>
#include <string>

// What each benchmark is measured against.
struct Budget {
    const char* name;
    double seconds;
    const char* what;
};

inline constexpr Budget Budgets[] = {
    {"RenderBoard/full", 50e-6, "target 50 us, 0.05 % of a tick"},
    {"ChainResolution/three", 0.1, "one 100 ms tick, pauses taken out"},
    {"MarkGroup/full", 0.1, "one 100 ms tick"},
    {"BotGame", 1.0, "one second: the ratio is 100 / games per second"},
    {"MixerSecond", 1.0, "one second of output"},
};

inline const Budget* FindBudget(const std::string& name) {
    for (const Budget& b : Budgets)
        if (name.rfind(b.name, 0) == 0) return &b;
    return nullptr;
}
