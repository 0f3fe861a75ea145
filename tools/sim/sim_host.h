#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "game/host.h"

// The host of the headless driver: pauses take no time, nothing is drawn,
// and every pause, cue, end of game and name dialog is printed as it happens.
class SimHost : public Host {
  public:
    explicit SimHost(std::ostream& out) : out_(out) {}

    // Runs queued commands at a point where pending window messages run.
    std::function<void()> runPendingMessages;

    uint32_t clock = 0;
    std::string dialogName = "Foo";  // what the name dialog hands back
    bool timerEnabled = true;
    bool dialogShown = false;

    void ProcessMessages() override;
    void Pause(int ms) override;
    void PlayCue(Cue cue) override;
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    std::optional<std::string> AskName() override;
    void EndGameStarted() override;
    uint32_t TimeOfDayMs() override { return clock; }

  private:
    std::ostream& out_;
};
