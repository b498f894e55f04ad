#pragma once
// Injectable clocks: the monotonic clock that paces real-time runs, and the local wall clock
// (calendar date and time) that game code reads.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Seconds since 1970-01-01 00:00:00 of the same local calendar (no zone applied).
    std::int64_t ToEpochSeconds() const;
    // Any count of seconds; beyond about a billion years either way it stops at that limit.
    static LocalDateTime FromEpochSeconds(std::int64_t seconds);
    // "YYYY-MM-DDTHH:MM:SS"; nullopt for anything else or an impossible date.
    static std::optional<LocalDateTime> Parse(const std::string& text);
    std::string ToString() const;
};

class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    virtual double Seconds() const = 0;
};

class SystemMonotonicClock : public MonotonicClock {
  public:
    double Seconds() const override;
};

// Local wall clock. By default it reads the system's local time; once Set, it starts from the
// given moment and advances with the engine's real time (Time::realtimeSinceStartup, which also
// runs while the game is paused without focus).
class WallClock {
  public:
    LocalDateTime Now() const;
    void Set(const LocalDateTime& start, double gameTimeAtStart);
    void Follow(const double* unscaledGameTime) { gameTime_ = unscaledGameTime; }
    bool IsSet() const { return start_.has_value(); }

    // The real time: seconds since 1970-01-01 00:00:00 UTC, which no change of zone or daylight
    // saving moves. A set clock counts its local time as `utcOffsetSeconds` ahead of UTC (0
    // unless told otherwise).
    std::int64_t NowUtcSeconds() const;
    // A set clock's zone changes (a daylight-saving jump, a journey): its local time jumps by
    // the change, the real time goes on as it was.
    void SetUtcOffset(int utcOffsetSeconds);

  private:
    std::int64_t SetSecondsNow() const;

    int utcOffset_ = 0;
    std::optional<std::int64_t> start_;
    double startGameTime_ = 0.0;
    const double* gameTime_ = nullptr;
};

}  // namespace eng
