#pragma once

#include <cstdint>
#include <deque>

#include "records/recordings/game_history.h"

class Game;

// Every game played in the window, kept in the history with its recording
// and what it came to, whether it scored or not: once it has come to its end
// (the stack at the top, the well cleared, the player's early end), or, for a
// game in play when the window closes, at that close. Nothing is written
// during play. A game that cannot be kept costs nothing else: one line on
// standard error says so, and no box interrupts the player. A practice game
// (GameState::Practice) is kept marked as one.
class KeptGames {
  public:
    KeptGames(GameHistory history, Game& game) : history_(std::move(history)), game_(game) {}

    const GameHistory& History() const { return history_; }

    // ---- what the window tells it ------------------------------------------
    // A game has started.
    void Started();
    // It is about to switch into the game-over state, with its score.
    void Ending();
    // Its score has entered the table.
    void Entered();
    // The event in which it ended has run (its name entered): it is kept now.
    void Finished();
    // The window closes: a game whose name dialog is still open, or one in
    // play, is kept as far as it went. What the close keeps, it keeps once.
    void KeepAtClose();
    // While the window only shows recordings, nothing is ever written.
    void WriteNothing() { writeNothing_ = true; }

  private:
    struct Ended {
        GameSummary summary;
        bool entered = false;
    };
    // A game that ended, as far as its recording goes now.
    void Keep(const Ended& ended);

    GameHistory history_;
    Game& game_;
    uint32_t startedAt_ = 0;  // the game's time of day when it started
    bool inPlay_ = false;
    bool closeHasKept_ = false;
    bool writeNothing_ = false;
    std::deque<Ended> ended_;  // games that ended, waiting for the end of their last event
};
