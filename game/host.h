#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The sounds the game gives.
enum class Cue { Start, LandA, LandB, Clear, Rise };

// Everything the rules need from the window around them. The window
// implements it for real; tests and tools implement it with fakes.
class Host {
  public:
    virtual ~Host() = default;

    // Redraw the playfield, pair, score text and gauge; on screen when it returns.
    virtual void RenderBoard() = 0;
    // Fill preview box 1 (left, next1) or 2 (right, next2) with a colour tile.
    virtual void ShowPreviewTile(int box, int32_t color) = 0;
    // The visibility or text of the prompt, table or game-over labels changed.
    virtual void LabelsChanged() = 0;
    // Let pending window messages run: ticks, keys, even a close may run inside.
    virtual void ProcessMessages() = 0;
    // Block the thread for ms milliseconds, running no messages.
    virtual void Pause(int ms) = 0;
    virtual void PlayCue(Cue cue) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    // The name dialog: its caption marks that it is open; the modal show
    // returns once it has closed, with the name confirmed in it, or nothing
    // when it closed otherwise (the window closing under it).
    virtual std::string NameformCaption() = 0;
    virtual void SetNameformCaption(const std::string& caption) = 0;
    virtual std::optional<std::string> ShowNameformModal() = 0;
    // A score has just entered the high-score table.
    virtual void HighScoresChanged() {}
    // The game is about to switch into the game-over state.
    virtual void EndGameStarted() {}
    // The game has just been paused or resumed (Game::Paused()).
    virtual void PausedChanged() {}
    // A game paused inside a chain resolution waits here until it is resumed
    // or the window closes: let messages run, and wait for them while there
    // are none.
    virtual void WaitWhilePaused() { ProcessMessages(); }
    // Time of day in UTC, milliseconds since midnight.
    virtual uint32_t TimeOfDayMs() = 0;
};
