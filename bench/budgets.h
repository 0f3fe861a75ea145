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
    {"RenderBoard/full", 50e-6, "target: 50 us, 0.05 % of a tick"},
    {"ChainResolution/three", 0.1, "pauses taken out; budget: one tick"},
    {"MarkGroup/full", 0.1, "budget: one tick"},
    {"BotGame", 1.0, "a whole game; games per second = 1 / per call"},
    {"MixerSecond", 1.0, "one second of output, four channels busy"},
    {"RecordedTick/", 1e-6, "a tick of a game in play; budget 1 us, 0.001 % of a tick"},
    {"RecordedKey/", 1e-6, "a move or a turn; budget 1 us"},
    {"RecordingOf10Minutes", 1.0, "playing and recording up to 6000 ticks; KiB/10min: goal < 64"},
    {"HistoryOf200Games/listed", 0.1, "200 headers read, the figures; budget: one tick"},
    {"HistoryOf200Games/keptOneMore", 0.1, "at a game's end, the oldest going; budget: one tick"},
    {"SeekIn10Minutes", 0.05, "a seek in a game of 6000 ticks; budget: half a tick"},
};

inline const Budget* FindBudget(const std::string& name) {
    for (const Budget& b : Budgets)
        if (name.rfind(b.name, 0) == 0) return &b;
    return nullptr;
}
