/*
 * Turns calendar fields into second counts and back, and builds a wall clock on that arithmetic.
 * Once a start is set, the clock holds it as local epoch seconds and adds the game time elapsed
 * since; until then it reads the system's time. UTC readings and calendar readings of a set clock
 * share one sum, so they cannot drift apart.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years start in March here, so a leap day falls at the end. For 2000-03-01, era is 5 and yoe,
    // doy and doe are 0, giving 5 * 146097 - 719468 = 11017.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: -1 gives era -1 and yoe
    // 399, never a negative yoe.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month must already be 1 to 12, since it indexes the table.
    return m == 2 && leap ? 29 : days[m - 1];
}
}  // namespace

std::int64_t LocalDateTime::ToEpochSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromEpochSeconds(std::int64_t s) {
    // About a billion years either way: far enough for any stamp, near enough that the sums
    // below (and the year as an int) cannot overflow.
    constexpr std::int64_t kLimit = std::int64_t{1} << 55;
    s = std::clamp(s, -kLimit, kLimit);
    // Rounds down for times before 1970: -1 gives day -1 and rem 86399, which is 23:59:59 on
    // 1969-12-31.
    std::int64_t z = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    std::int64_t rem = s - z * 86400;
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing, so the last day of an era (146096) still gives year
    // 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
    // Exactly "YYYY-MM-DDTHH:MM:SS": every other place a digit (no signs, no spaces).
    static const char kPattern[] = "dddd-dd-ddTdd:dd:dd";
    // sizeof counts the terminating zero. Checking the length first keeps every fixed position
    // read below in range.
    if (text.size() != sizeof kPattern - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t length) {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i)
            n = n * 10 + (text[i] - '0');
        return n;
    };
    LocalDateTime t;
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    // The month is tested before DaysInMonth uses it. 2023-02-29 has the right shape but is
    // refused here.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
        return std::nullopt;
    return t;
}

std::string LocalDateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

double SystemMonotonicClock::Seconds() const {
    using namespace std::chrono;
    // The steady clock's starting point is unspecified, so only differences between readings mean
    // anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WallClock::Set(const LocalDateTime& start, double gameTimeAtStart) {
    start_ = start.ToEpochSeconds();
    startGameTime_ = gameTimeAtStart;
}

// Needs start_ to hold a value; both callers check that. With no game time followed, the clock
// stands still at its start.
std::int64_t WallClock::SetSecondsNow() const {
    double elapsed = gameTime_ ? *gameTime_ - startGameTime_ : 0.0;
    // Summed frame times fall a hair short of whole seconds (60 x 1/60 < 1): allow for it.
    return *start_ + static_cast<std::int64_t>(std::floor(elapsed + 1e-6));
}

std::int64_t WallClock::NowUtcSeconds() const {
    if (start_) return SetSecondsNow() - utcOffset_;
    return static_cast<std::int64_t>(std::time(nullptr));
}

void WallClock::SetUtcOffset(int utcOffsetSeconds) {
    // Uses the old offset, so it must run before the next line. Going from 3600 to 7200 moves
    // local 10:00 to 11:00, while UTC stays 09:00.
    if (start_) *start_ += utcOffsetSeconds - utcOffset_;
    utcOffset_ = utcOffsetSeconds;
}

LocalDateTime WallClock::Now() const {
    if (start_) return LocalDateTime::FromEpochSeconds(SetSecondsNow());
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

}  // namespace eng
