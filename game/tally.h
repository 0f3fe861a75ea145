#pragma once

#include <algorithm>
#include <cstdint>

// What a game has done so far, counted for the player's own history of games.
// No rule reads it, and neither a check value nor a recording holds it.
struct GameTally {
    int32_t pairsPlaced = 0;
    int32_t longestChain = 0;  // the highest place a chain reached: 1 a single clear
    int32_t largestGroup = 0;

    // A group of `size` pieces has gone at `place` in its chain (1 the group
    // a landing completed).
    void Cleared(int32_t size, int32_t place) {
        largestGroup = std::max(largestGroup, size);
        longestChain = std::max(longestChain, place);
    }
};
