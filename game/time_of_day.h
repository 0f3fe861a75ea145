#pragma once

#include <chrono>
#include <cstdint>

constexpr uint32_t MsPerDay = 86'400'000;

// From one time of day to a later one, across midnight if need be.
constexpr uint32_t MsBetween(uint32_t from, uint32_t to) {
    return (to + MsPerDay - from) % MsPerDay;
}

// The time of day in UTC, in milliseconds since midnight, as the clock of
// the machine reads it now.
inline uint32_t UtcTimeOfDayMs() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms % MsPerDay);
}
