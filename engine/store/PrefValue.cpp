/*
 * Converts value types to and from their stored names and compares values; the two name functions
 * must keep the same three spellings.
 */
#include "engine/store/PrefValue.h"

#include <bit>

namespace eng {

std::string_view TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "int";
}

std::optional<PrefType> ParseTypeName(std::string_view name) {
    if (name == "int") return PrefType::Int;
    if (name == "float") return PrefType::Float;
    if (name == "string") return PrefType::String;
    return std::nullopt;
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    // An int 1 and a float 1.0 differ here. Past this line b holds the same alternative as a, so
    // std::get<float>(b) cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace eng
