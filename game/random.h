#pragma once

#include <cstdint>

// The one generator behind every colour draw. It is reseeded from the time of
// day before each batch of draws, so draws made in the same millisecond repeat.
class Random {
  public:
    // Seed from the time of day in UTC: milliseconds since midnight.
    void Reseed(uint32_t msOfDay) { seed_ = msOfDay; }

    // A number from 0 to n - 1.
    int32_t Draw(int32_t n) {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<int32_t>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >>
                                    32);
    }

    uint32_t seed() const { return seed_; }

  private:
    uint32_t seed_ = 0;
};
