/*
 * Converts calendar times and full stamps to the forms that are saved, and reads full stamps back
 * strictly.
 */
#include "game/needs/TimeStamp.h"

#include <charconv>

namespace TimeStamp {

int SecondsOfMonth(const eng::LocalDateTime& t) {
    // Days count from 1: the 1st at 00:00:00 gives 86400, not 0.
    return t.second + 60 * t.minute + 3600 * t.hour + 86400 * t.day;
}

std::string FullText(std::int64_t epochSeconds) {
    return std::to_string(epochSeconds);
}

std::optional<std::int64_t> ParseFull(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars reads "12x" as 12 without an error; only the ptr check refuses it.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    constexpr std::int64_t kEndOfYear9999 = 253402300799;
    if (value < 0 || value > kEndOfYear9999) return std::nullopt;
    return value;
}

}  // namespace TimeStamp
