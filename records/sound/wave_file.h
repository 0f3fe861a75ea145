#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Reads a RIFF WAVE file of 8- or 16-bit PCM, any number of channels and
// any sample rate, and converts it to mono 16-bit samples at the given
// rate. Anything else raises EWaveMixError saying what is wrong.
std::vector<int16_t> DecodeWave(std::span<const uint8_t> file, int rate);
