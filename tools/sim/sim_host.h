#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "game/host.h"

class Game;

// The host of the headless driver: pauses take no time, nothing is drawn,
// and every pause, cue, end of game and name dialog is printed as it happens.
class SimHost : public Host {
  public:
    explicit SimHost(std::ostream& out) : out_(out) {}

    void attach(Game& game) { game_ = &game; }

    // Runs queued commands at a point where pending window messages run.
    std::function<void()> runPendingMessages;

    uint32_t clock = 0;
    std::string dialogName = "Foo";  // what the name dialog hands back
    bool timerEnabled = true;
    bool dialogShown = false;

    void RenderBoard() override {}
    void ShowPreviewTile(int, int32_t) override {}
    void LabelsChanged() override {}
    void ProcessMessages() override;
    void Pause(int ms) override;
    void PlayCue(Cue cue) override;
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    std::string NameformCaption() override { return caption_; }
    void SetNameformCaption(const std::string& caption) override { caption_ = caption; }
    std::optional<std::string> ShowNameformModal() override;
    void EndGameStarted() override;
    uint32_t TimeOfDayMs() override { return clock; }

  private:
    std::ostream& out_;
    Game* game_ = nullptr;
    std::string caption_ = "Nameform";
};
