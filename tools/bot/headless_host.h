#pragma once

#include <functional>

#include "game/game.h"

// A host with no window and no sound: pauses take no time, the clock is set
// by hand, and the name dialog hands back a fixed name at once.
class HeadlessHost : public Host {
  public:
    uint32_t clock = 0;
    std::string name = "BOT";
    int clears = 0;                    // clear cues given so far
    std::function<void()> atMessages;  // runs at every point where messages may run

    void ProcessMessages() override {
        if (atMessages) atMessages();
    }
    void Pause(int) override {}
    void PlayCue(Cue cue) override { clears += cue == Cue::Clear; }
    void SetTimerEnabled(bool) override {}
    std::optional<std::string> AskName() override { return name; }
    uint32_t TimeOfDayMs() override { return clock; }
};
