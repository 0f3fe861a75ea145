#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The sounds the game gives, and their names, as tools and tests write them.
enum class Cue { Start, LandA, LandB, Clear, Rise };
inline constexpr const char* CueNames[] = {"start", "landA", "landB", "clear", "rise"};
inline const char* CueName(Cue cue) {
    return CueNames[static_cast<int>(cue)];
}

// Everything the rules need from the window around them. The window
// implements it for real; tests and tools implement it with fakes.
class Host {
  public:
    virtual ~Host() = default;

    // Let pending window messages run: ticks, keys, even a close may run inside.
    virtual void ProcessMessages() = 0;
    // Block the thread for ms milliseconds, running no messages.
    virtual void Pause(int ms) = 0;
    virtual void PlayCue(Cue cue) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Asks for the name of a score that enters the table, in the modal name
    // dialog, and returns once it has closed: with the name confirmed in it,
    // or nothing when it closed otherwise (the window closing under it).
    virtual std::optional<std::string> AskName() = 0;
    // Time of day in UTC, milliseconds since midnight.
    virtual uint32_t TimeOfDayMs() = 0;

    // Drawing; a host without a screen draws nothing.
    // Redraw the playfield, pair, score text and gauge; on screen when it returns.
    virtual void RenderBoard() {}
    // Fill preview box 1 (left, next1) or 2 (right, next2) with a colour tile.
    virtual void ShowPreviewTile(int /*box*/, int32_t /*color*/) {}
    // The visibility or text of the prompt, table or game-over labels changed.
    virtual void LabelsChanged() {}

    // A game has just started, from the ready state or from a moment of
    // another (Game::GoOnFrom).
    virtual void GameStarted() {}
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
};
