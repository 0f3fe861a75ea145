// wispet-sim: plays the game without a window. Reads one command per line on
// standard input and prints the game's events and state dumps. A recording
// is such a script: `wispet-sim < recording` plays its game.
#include <iostream>
#include <string>
#include <utility>

#include "game/scenario.h"

int main() {
    std::ios::sync_with_stdio(false);
    ScenarioHost host(&std::cout);
    Scenario scenario(host, &std::cout);
    bool first = true;
    for (std::string line; std::getline(std::cin, line);) {
        // A byte-order mark an editor put at the start of the file.
        if (std::exchange(first, false) && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        scenario.Run(line);
    }
    std::cout.flush();
    return 0;
}
