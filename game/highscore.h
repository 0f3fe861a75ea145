#pragma once

#include <array>
#include <cstdint>
#include <string>

// The table of the six best scores, entry 0 at the top.
constexpr int HiScoreEntries = 6;
using HiScoreNames = std::array<std::string, HiScoreEntries>;
using HiScoreValues = std::array<int32_t, HiScoreEntries>;

// The first entry from the top that the score equals or beats; -1 when it beats none.
int HighScorePlace(const HiScoreValues& scores, int32_t score);

// Moves the entries from place on down by one, dropping the last, and puts
// the new entry at place.
void InsertHighScore(HiScoreNames& names, HiScoreValues& scores, int place, const std::string& name,
                     int32_t score);
