#pragma once
// The three kinds of value the preferences store holds, and one listed entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

static_assert(sizeof(int) == sizeof(std::int32_t), "stored integers are 32-bit ints");

enum class PrefType { Int, Float, String };

// The alternatives line up with PrefType: index 0 int, 1 float, 2 string.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    PrefValue value;
};

inline PrefType TypeOf(const PrefValue& v) {
    return static_cast<PrefType>(v.index());
}

// The names kept in the file's `type` column: "int", "float", "string".
std::string_view TypeName(PrefType type);
std::optional<PrefType> ParseTypeName(std::string_view name);

// True when both hold the same type and the same value; floats compare by their bits, so a
// write of -0.0 over 0.0 (or of a NaN) still counts as a change.
bool SameValue(const PrefValue& a, const PrefValue& b);

}  // namespace eng
