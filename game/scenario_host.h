#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>

#include "game/host.h"

// The host of a scenario or a recording played without the window: pauses
// take no time, nothing is drawn, and every pause, cue, end of game and name
// dialog is printed as it happens (to nowhere without a stream). Watching in
// the window draws and sounds through a host made from this one.
class ScenarioHost : public Host {
  public:
    explicit ScenarioHost(std::ostream* out) : out_(out) {}

    // Runs queued commands at a point where pending window messages run.
    std::function<void()> runPendingMessages;
    // Called as the game is about to switch into the game-over state.
    std::function<void()> endGameStarted;

    uint32_t clock = 0;
    std::deque<uint32_t> reads;      // what the next clock reads give, in turn
    std::string dialogName = "Foo";  // what the name dialog hands back
    bool timerEnabled = true;
    bool dialogShown = false;

    void ProcessMessages() override;
    void Pause(int ms) override;
    void PlayCue(Cue cue) override;
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    std::optional<std::string> AskName() override;
    void EndGameStarted() override;
    uint32_t TimeOfDayMs() override;

  private:
    std::ostream* out_;
};
