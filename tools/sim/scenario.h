#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "tools/sim/sim_host.h"

// Runs the window's start-up on a host without a screen, then one scenario
// command per line, printing events and dumps.
class Scenario {
  public:
    explicit Scenario(std::ostream& out);

    // One line of the scenario; a line it cannot run is reported and skipped.
    void Run(const std::string& line);

  private:
    using Words = std::vector<std::string>;

    // Runs a command; false when the line is not one or a value is out of range.
    bool Execute(const Words& words);
    bool Tick(const Words& words);
    bool Key(const Words& words);
    bool Row(const Words& words);
    bool SetPiece(const Words& words);
    bool Set(const Words& words);
    bool Name(const Words& words);
    bool Nest(const Words& words);
    void Dump();
    // Runs queued commands from the front until none is left.
    void RunQueued();

    std::ostream& out_;
    SimHost host_;
    Game game_;
    std::deque<Words> queued_;
};
