// wispet-sim: plays the game without a window. Reads one command per line on
// standard input and prints the game's events and state dumps.
#include <iostream>
#include <string>

#include "tools/sim/scenario.h"

int main() {
    std::ios::sync_with_stdio(false);
    Scenario scenario(std::cout);
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        scenario.Run(line);
    }
    std::cout.flush();
    return 0;
}
