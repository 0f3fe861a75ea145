#pragma once

#include <chrono>
#include <cstdint>

constexpr uint32_t MsPerDay = 86'400'000;

// The time of day in UTC, in milliseconds since midnight, as the clock of
// the machine reads it now.
inline uint32_t UtcTimeOfDayMs() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms % MsPerDay);
}
