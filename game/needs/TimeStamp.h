#pragma once
// The player state's time stamps. The seconds-of-month stamp is the game's old save format (no
// month, no year); the full stamp, seconds since 1970 of the local calendar, is saved beside it
// so that an absence across a month end is measured right.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace TimeStamp {

// second + 60 x minute + 3600 x hour + 86400 x day of the month (1..31).
int SecondsOfMonth(const eng::LocalDateTime& t);

// The full stamp as stored: decimal seconds, since the store's integers are 32-bit.
std::string FullText(std::int64_t epochSeconds);
// The stored full stamp back; nullopt for anything that is not a plain decimal number of a
// moment between 1970 and the end of year 9999 (a stamp beyond would overflow the clock's sums).
std::optional<std::int64_t> ParseFull(const std::string& text);

}  // namespace TimeStamp
