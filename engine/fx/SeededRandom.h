#pragma once
// A small random generator that gives the same numbers on every machine for the same seed
// (the standard distributions do not promise that), so particle effects replay exactly.
#include <cstdint>

namespace eng {

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed = 1) : state_(seed) {}
    void Seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t NextBits() {
        // SplitMix64.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(NextBits() >> 40) / 16777216.0f; }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }

  private:
    std::uint64_t state_;
};

}  // namespace eng
