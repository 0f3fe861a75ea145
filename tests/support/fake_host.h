#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/boards.h"

// A host that never sleeps, draws nothing and writes down what it was asked.
// Its clock is set by hand, and work can be queued to run at the next points
// where the rules let pending messages run.
class FakeHost : public Host {
  public:
    std::vector<std::string> calls;
    uint32_t clock = 0;
    bool timerEnabled = true;
    std::optional<std::string> dialogName = "Foo";  // nothing: closed without OK
    std::deque<std::function<void()>> atMessages;   // one per message point
    std::function<void()> duringDialog;

    void RenderBoard() override { calls.push_back("render"); }
    void ShowPreviewTile(int box, int32_t color) override {
        calls.push_back("preview " + std::to_string(box) + " " + std::to_string(color));
    }
    void LabelsChanged() override { calls.push_back("labels"); }
    void ProcessMessages() override {
        calls.push_back("messages");
        if (atMessages.empty()) return;
        auto work = std::move(atMessages.front());
        atMessages.pop_front();
        work();
    }
    void Pause(int ms) override { calls.push_back("pause " + std::to_string(ms)); }
    void PlayCue(Cue cue) override { calls.push_back(std::string("cue ") + CueName(cue)); }
    void SetTimerEnabled(bool enabled) override {
        timerEnabled = enabled;
        calls.push_back(enabled ? "timer on" : "timer off");
    }
    std::optional<std::string> AskName() override {
        calls.push_back("dialog");
        if (duringDialog) duringDialog();
        return dialogName;
    }
    void HighScoresChanged() override { calls.push_back("table saved"); }
    void EndGameStarted() override { calls.push_back("endgame"); }
    void PausedChanged() override { calls.push_back("paused changed"); }
    uint32_t TimeOfDayMs() override { return clock; }

    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// A game on a fake host, started as the window starts it.
struct GameFixture {
    FakeHost host;
    Game game{host};

    GameFixture() {
        game.Start();
        host.calls.clear();
    }

    // Sets row r from six characters: '.' Empty, 's' Stone, '0'-'3' colours.
    void row(int r, const char* cells) { SetRow(game.board, r, cells); }
    void clear() { ClearWell(game); }
};
