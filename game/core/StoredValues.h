#pragma once
// Values read back from the store are checked before the game uses them: a store edited by
// hand, written by a faulty version or damaged can hold a NaN hunger, a negative balance or a
// count at the 32-bit limit. Each check returns the nearest sane value (or the default) and,
// when that differs from what was stored, logs one line naming the key and writes the sane value
// back, so that the line is not repeated at the next read. Arithmetic on coins and counts
// saturates at the 32-bit limits instead of overflowing.
#include <cstdint>
#include <string>

namespace StoredValues {

// A need meter: within 0 to 100; NaN or missing reads `fallback`.
float Meter(const std::string& key, float fallback = 0.0f);
// A whole number within low..high (coins, a level, a count).
std::int32_t IntWithin(const std::string& key, std::int32_t fallback, std::int32_t low,
                       std::int32_t high = INT32_MAX);
// A finite float not below `low` (experience).
float FloatAtLeast(const std::string& key, float fallback, float low);

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
std::int32_t SaturatingSub(std::int32_t a, std::int32_t b);

}  // namespace StoredValues
