#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/scenario_host.h"

// Runs the window's start-up on a host, then one scenario command per line,
// printing events and dumps. The words are those of wispet-sim, and of a
// recording's body (see the README).
class Scenario {
  public:
    // out: where dumps and errors go; nowhere when null.
    Scenario(ScenarioHost& host, std::ostream* out);

    // One line of the scenario; a line it cannot run is reported and
    // skipped, and gives false. Lines starting with '#' are skipped.
    bool Run(const std::string& line);

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    // Events `nested` gave that have not run yet.
    bool HasQueued() const { return !waiting_.empty(); }

    using Words = std::vector<std::string>;
    static Words Split(const std::string& line);
    // A whole word read as a decimal integer within [low, high].
    static bool ParseInt(const std::string& word, int64_t low, int64_t high, int64_t& value);

    // The most a name given by `named` or `hi` may hold, in bytes.
    static constexpr size_t LongestName = 1024;
    // The latest message point `nested` may name.
    static constexpr int64_t LatestPoint = 1'000'000;

  private:
    // Runs a command; false when the line is not one or a value is out of range.
    bool Execute(const Words& words);
    bool Tick(const Words& words);
    bool Clock(const Words& words);
    bool Key(const Words& words);
    bool Row(const Words& words);
    bool SetPiece(const Words& words);
    bool Set(const Words& words);
    bool Name(const Words& words);
    bool Named(const Words& words);
    bool Reads(const Words& words);
    bool Entry(const Words& words);
    bool Nest(const Words& words);
    void Dump();
    // A point where pending window messages run: what waits for it runs.
    void AtMessagePoint();
    // Runs the nested events whose points have come by `point`.
    void RunWaiting(int64_t point);

    // A nested event and the message point it waits for; 0 for the first.
    struct Waiting {
        int64_t point;
        Words command;
    };

    ScenarioHost& host_;
    std::ostream* out_;
    Game game_;
    std::vector<Waiting> waiting_;
    int64_t point_ = 0;  // message points passed since the event line began
};
