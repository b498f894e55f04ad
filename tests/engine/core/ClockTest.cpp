// The local wall clock: date parsing and printing, epoch seconds, and a set clock that moves
// with game time.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace {

using eng::LocalDateTime;

struct EpochCase {
    const char* text;
    std::int64_t epoch;
};

class EpochRoundTrip : public ::testing::TestWithParam<EpochCase> {};

TEST_P(EpochRoundTrip, ParsePrintAndEpochAgree) {
    const auto parsed = LocalDateTime::Parse(GetParam().text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToString(), GetParam().text);
    EXPECT_EQ(parsed->ToEpochSeconds(), GetParam().epoch);
    EXPECT_EQ(LocalDateTime::FromEpochSeconds(GetParam().epoch).ToString(), GetParam().text);
}

// Seconds before 1970 are negative: -1 is the last second of 1969, so a division that rounds
// toward zero would land on the wrong day. 2147483648 is 2^31, one more than a signed 32-bit count
// holds.
INSTANTIATE_TEST_SUITE_P(Dates, EpochRoundTrip,
                         ::testing::Values(EpochCase{"1970-01-01T00:00:00", 0},
                                           EpochCase{"1969-12-31T23:59:59", -1},
                                           EpochCase{"2000-01-01T00:00:00", 946684800},
                                           EpochCase{"2000-02-29T12:30:45", 951827445},
                                           EpochCase{"2024-02-29T12:00:00", 1709208000},
                                           EpochCase{"2038-01-19T03:14:08", 2147483648}));

struct RolloverCase {
    const char* before;
    std::int64_t plusSeconds;
    const char* after;
};

class Rollover : public ::testing::TestWithParam<RolloverCase> {};

TEST_P(Rollover, AddingSecondsCarriesIntoDaysMonthsAndYears) {
    const auto start = LocalDateTime::Parse(GetParam().before);
    ASSERT_TRUE(start.has_value());
    // The sum is made on plain seconds, so the carry comes from turning the count back into a
    // date.
    EXPECT_EQ(LocalDateTime::FromEpochSeconds(start->ToEpochSeconds() + GetParam().plusSeconds)
                  .ToString(),
              GetParam().after);
}

// 2100 is divisible by 100 but not by 400, so it has no 29 February, and 86400 seconds after noon
// on the 28th it is noon on 1 March. The last case goes backwards into a leap day.
INSTANTIATE_TEST_SUITE_P(
    Carries, Rollover,
    ::testing::Values(RolloverCase{"2023-12-31T23:59:59", 1, "2024-01-01T00:00:00"},
                      RolloverCase{"2024-01-31T23:59:59", 1, "2024-02-01T00:00:00"},
                      RolloverCase{"2024-02-28T23:59:59", 1, "2024-02-29T00:00:00"},
                      RolloverCase{"2023-02-28T23:59:59", 1, "2023-03-01T00:00:00"},
                      RolloverCase{"2100-02-28T12:00:00", 86400, "2100-03-01T12:00:00"},
                      RolloverCase{"2024-04-30T10:00:00", 86400 * 31, "2024-05-31T10:00:00"},
                      RolloverCase{"2024-03-01T00:00:00", -1, "2024-02-29T23:59:59"}));

class InvalidText : public ::testing::TestWithParam<const char*> {};

TEST_P(InvalidText, IsRejected) {
    EXPECT_FALSE(LocalDateTime::Parse(GetParam()).has_value());
}

// Several texts have the full 19 characters with every separator in place, but a letter, space or
// sign where a digit belongs. A number reader that skips spaces or accepts signs would let " 5" or
// "+1" through.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidText,
    ::testing::Values("", "2024-01-01", "2024-01-01T00:00:00Z", "2024-01-01 00:00:00",
                      "2024/01/01T00:00:00", "2024-1-01T00:00:00", "2024-13-01T00:00:00",
                      "2024-00-10T00:00:00", "2024-04-31T00:00:00", "2023-02-29T00:00:00",
                      "1900-02-29T00:00:00", "2024-01-00T00:00:00", "2024-01-01T24:00:00",
                      "2024-01-01T23:60:00", "2024-01-01T23:59:60", "abcd-ef-ghTij:kl:mn",
                      " 024-01-01T00:00:00", "2024-+1-01T00:00:00", "2024-01-01T00:00: 5",
                      "2024-01-01T-1:00:00"));

TEST(WallClock, SetClockAdvancesWithUnscaledGameTime) {
    eng::Engine engine;
    // This half second passes before the clock is set and must not count towards it.
    engine.Step(0.5);
    eng::WallClock& clock = engine.wallClock();
    EXPECT_FALSE(clock.IsSet());
    clock.Set(*LocalDateTime::Parse("2024-01-31T23:59:58"), engine.time().realtimeSinceStartup);
    EXPECT_TRUE(clock.IsSet());
    EXPECT_EQ(clock.Now().ToString(), "2024-01-31T23:59:58");

    for (int i = 0; i < 60; ++i)
        engine.Step(1.0 / 60);
    EXPECT_EQ(clock.Now().ToString(), "2024-01-31T23:59:59");

    engine.time().timeScale = 0.0;  // a paused game does not stop the wall clock
    // With the 60 frames above this makes 150 frames, or 2.5 s; two whole seconds after 23:59:58
    // is midnight, which also carries into February.
    for (int i = 0; i < 90; ++i)
        engine.Step(1.0 / 60);
    EXPECT_EQ(clock.Now().ToString(), "2024-02-01T00:00:00");  // 2.5 s: whole seconds only
}

TEST(WallClock, SetAgainMovesTheClock) {
    eng::Engine engine;
    eng::WallClock& clock = engine.wallClock();
    clock.Set(*LocalDateTime::Parse("2024-06-01T08:00:00"), 0.0);
    // A step of 1.0 is longer than the third of a second a frame may add to game time, yet the
    // clock gains the full ten seconds.
    for (int i = 0; i < 10; ++i)
        engine.Step(1.0);
    EXPECT_EQ(clock.Now().ToString(), "2024-06-01T08:00:10");
    // The second argument is the real time from which the clock counts on. Passing 0.0 here would
    // count the ten seconds already gone again and end at 00:00:11.
    clock.Set(*LocalDateTime::Parse("2025-01-01T00:00:00"), engine.time().realtimeSinceStartup);
    engine.Step(1.0);
    EXPECT_EQ(clock.Now().ToString(), "2025-01-01T00:00:01");
}

}  // namespace
