/*
 * Reads numbers from the preferences store, brings unusable ones into range and writes the
 * correction back, and adds or subtracts integers without overflow. The readers share one path:
 * fetch, compute a sane value, and call Corrected and store it only if it differs.
 */
#include "game/core/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/Preferences.h"

namespace StoredValues {
namespace {

std::string Shown(float v) {
    return std::isnan(v) ? "NaN" : std::to_string(v);
}

void Corrected(const std::string& key, const std::string& stored, const std::string& loaded) {
    eng::LogWarning("stored \"" + key + "\" holds " + stored +
                    ", which the game cannot use; it loads as " + loaded);
}

}  // namespace

// Infinity takes the fallback just as NaN does, not the nearest limit: a stored 130 becomes 100,
// but a stored infinity becomes `fallback`. A missing key returns the fallback unclamped and
// writes nothing.
float Meter(const std::string& key, float fallback) {
    if (!Preferences::HasKey(key)) return fallback;
    const float stored = Preferences::GetFloat(key, fallback);
    const float sane = std::isfinite(stored) ? std::clamp(stored, 0.0f, 100.0f) : fallback;
    if (sane != stored || std::isnan(stored)) {
        Corrected(key, Shown(stored), Shown(sane));
        Preferences::SetFloat(key, sane);
    }
    return sane;
}

std::int32_t IntWithin(const std::string& key, std::int32_t fallback, std::int32_t low,
                       std::int32_t high) {
    const std::int32_t stored = Preferences::GetInt(key, fallback);
    // std::clamp needs its limits in order, so a `high` below `low` is raised to `low`, which then
    // is the result.
    const std::int32_t sane = std::clamp(stored, low, std::max(low, high));
    if (sane == stored) return stored;
    Corrected(key, std::to_string(stored), std::to_string(sane));
    Preferences::SetInt(key, sane);
    return sane;
}

float FloatAtLeast(const std::string& key, float fallback, float low) {
    if (!Preferences::HasKey(key)) return fallback;
    const float stored = Preferences::GetFloat(key, fallback);
    const float sane = std::isfinite(stored) ? std::max(stored, low) : fallback;
    if (sane != stored || std::isnan(stored)) {
        Corrected(key, Shown(stored), Shown(sane));
        Preferences::SetFloat(key, sane);
    }
    return sane;
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Addition overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed: 2147483647 + 5 gives 2147483647.
    return b > 0 ? std::numeric_limits<std::int32_t>::max()
                 : std::numeric_limits<std::int32_t>::min();
}

std::int32_t SaturatingSub(std::int32_t a, std::int32_t b) {
    std::int32_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative number can only overflow upwards, hence the test is the reverse of
    // the one in SaturatingAdd.
    return b < 0 ? std::numeric_limits<std::int32_t>::max()
                 : std::numeric_limits<std::int32_t>::min();
}

}  // namespace StoredValues
