/*
 * Converts the food inventory between its entries and one line of text. FormatInventory writes
 * each id and count followed by the separator, and ParseInventory splits such text and takes the
 * parts back in pairs. A pair that fails a check is reported through Skip and left out, so one
 * damaged entry does not cost the others.
 */
#include "game/economy/InventoryString.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace {

constexpr char kSeparator = '*';

// Keeps empty parts, so text ending in the separator gives an empty last part: "apple*3*" becomes
// "apple", "3" and "". ParseInventory relies on that to tell a whole string from one cut short.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(kSeparator, from);
        if (at == std::string::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// A count of units: a decimal whole number of 32 bits, not negative, spaces around allowed.
std::optional<std::int32_t> ReadCount(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars takes no leading plus sign, so one is removed here; "+5" reads as 5, while "3x"
    // fails because stop falls short of end.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = s.data() + s.size();
    auto [stop, error] = std::from_chars(s.data(), end, value);
    if (s.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

void Skip(const std::string& why) {
    eng::LogWarning("Saved food inventory: " + why + "; the entry is skipped");
}

}  // namespace

std::string FormatInventory(const std::vector<InventoryItems::Entry>& entries) {
    std::string out;
    for (const auto& [id, count] : entries) {
        out += id;
        out += kSeparator;
        out += std::to_string(count);
        out += kSeparator;
    }
    return out;
}

InventoryItems ParseInventory(const std::string& text) {
    InventoryItems items;
    if (text.empty()) return items;
    const std::vector<std::string> parts = Split(text);
    std::size_t i = 0;
    for (; i + 1 < parts.size(); i += 2) {
        const std::string& id = parts[i];
        const std::string& countText = parts[i + 1];
        const std::optional<std::int32_t> count = ReadCount(countText);
        if (id.empty()) {
            Skip("an entry has no food id");
        } else if (!count) {
            Skip("the count \"" + countText + "\" of \"" + id + "\" is not a number of units");
        } else if (items.Contains(id)) {
            // The first readable entry wins: "a*2*a*5*" keeps 2, but "a*x*a*5*" loads 5, since the
            // unreadable first entry never reached items.
            Skip("\"" + id + "\" is listed a second time");
        } else {
            items.Set(id, *count == 0 ? 1 : *count);
        }
    }
    // What follows the last "*" is empty in a whole string; anything else was cut short.
    if (i < parts.size() && !parts[i].empty()) Skip("\"" + parts[i] + "\" at the end has no count");
    return items;
}
