// Values read back from a store that holds what the game would never write (edited by hand,
// written by a faulty version): each loads as the nearest sane value or its default, with one
// log line, and the time away is measured in real time across a change of the clock's zone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NeedsHome.h"
#include "engine/core/Log.h"

namespace {

// The lines about stored values among the captured ones.
std::vector<std::string> Warnings(const eng::LogCapture& log) {
    std::vector<std::string> warnings;
    for (const std::string& line : log.Lines())
        if (line.rfind("[warning] stored", 0) == 0) warnings.push_back(line);
    return warnings;
}

using needs_test::At;
using needs_test::NeedsHome;

struct MeterCase {
    const char* name;
    float stored;
    float loads;
};

TEST(StoredValues, AMeterOutsideZeroToHundredOrNotANumberLoadsSaneWithOneLogLine) {
    const float inf = std::numeric_limits<float>::infinity();
    const MeterCase cases[] = {{"NaN (a NULL row)", std::nanf(""), 0.0f},
                               {"infinite", inf, 0.0f},
                               {"below 0", -0.125f, 0.0f},
                               {"above 100", 150.0f, 100.0f},
                               {"lowest float", -std::numeric_limits<float>::max(), 0.0f}};
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::testing::Harness h;
        NeedsHome home{h};
        eng::LogCapture log;
        home.BuildSaved(50.0f, c.stored, 50.0f, 50.0f);
        EXPECT_FLOAT_EQ(h.store().GetFloat("eatValue"), c.loads);
        ASSERT_EQ(Warnings(log).size(), 1u) << Warnings(log).front();
        EXPECT_NE(Warnings(log)[0].find("eatValue"), std::string::npos);
        h.Frames(1);
        // Fed, a NaN meter would neither fall nor rise and refuse every food.
        home.eat->IncEatValue(5);
        h.Seconds(5.0);
        EXPECT_TRUE(std::isfinite(home.eat->value));
        EXPECT_GE(home.eat->value, 0.0f);
        EXPECT_LE(home.eat->value, 100.0f);
        EXPECT_EQ(Warnings(log).size(), 1u);
    }
}

TEST(StoredValues, NegativeOrNotANumberExperienceAndALevelBelowOneLoadAsTheirDefaults) {
    eng::testing::Harness h;
    NeedsHome home{h};
    h.store().SetFloat("xp", std::nanf(""));
    h.store().SetInt("level", -2);
    eng::LogCapture log;
    home.BuildSaved(50.0f, 50.0f, 50.0f, 50.0f);
    EXPECT_EQ(home.level->level, 1);
    EXPECT_EQ(home.level->_xp, 0.0f);
    EXPECT_EQ(h.store().GetInt("level"), 1);
    EXPECT_EQ(Warnings(log).size(), 2u);
    home.level->addXp(1.0f);
    EXPECT_EQ(h.store().GetFloat("xp"), 1.0f);
}

struct StampCase {
    const char* name;
    const char* epochStamp;
    float passed;
};

TEST(StoredValues, AFullStampOutsideTheCalendarIsIgnoredAndTheOldStampMeasures) {
    const eng::LocalDateTime saved = At(2026, 5, 6, 10, 0, 0);
    const StampCase cases[] = {{"near INT64_MIN", "-9223372036854775800", 60.0f},
                               {"near INT64_MAX", "9223372036854775800", 60.0f},
                               {"before 1970", "-1", 60.0f}};
    for (const StampCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::testing::Harness h;
        NeedsHome home{h};
        home.StoreSave(saved, 90.0f, 90.0f, 90.0f, 90.0f, 1);
        h.store().SetString("timeOnSaveEpoch", c.epochStamp);
        h.store().SetString("timeOnSaveUtc", c.epochStamp);
        home.SetClock(At(2026, 5, 6, 10, 1, 0));
        eng::LogCapture log;
        home.Build();
        h.Frames(1);
        EXPECT_FALSE(home.player->_timeOnSaveFull.has_value());
        EXPECT_FLOAT_EQ(home.player->_timePassed, c.passed);
        EXPECT_EQ(Warnings(log).size(), 1u);
    }
}

struct ZoneCase {
    const char* name;
    bool utcStamp;
    std::int64_t utcShift;  // of the stored UTC stamp from the right one
    float passed;
};

TEST(StoredValues, ADaylightSavingJumpCountsAsTheRealMinutesThatPassed) {
    // Saved at 01:59 local, one hour ahead of UTC; resumed two real minutes later, when the
    // clocks have gone forward to two hours ahead: 03:01 local.
    const eng::LocalDateTime saved = At(2026, 3, 29, 1, 59, 0);
    const eng::LocalDateTime resumed = At(2026, 3, 29, 3, 1, 0);
    const ZoneCase cases[] = {
        {"with the UTC stamp", true, 0, 120.0f},
        {"a save of an older version, local time only", false, 0, 3720.0f},
        {"a UTC stamp of another save, days away", true, 5 * 86400, 3720.0f},
        {"a UTC stamp of another save, hours away", true, 2 * 3600, 3720.0f},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::testing::Harness h;
        NeedsHome home{h};
        home.StoreSave(saved, 90.0f, 90.0f, 90.0f, 90.0f, 1);
        if (c.utcStamp) {
            h.store().SetString("timeOnSaveUtc",
                                TimeStamp::FullText(saved.ToEpochSeconds() - 3600 + c.utcShift));
            h.store().SetInt("timeOnSaveZone", 3600);
        }
        h.engine().wallClock().SetUtcOffset(7200);
        home.SetClock(resumed);
        home.Build();
        h.Frames(1);
        EXPECT_FLOAT_EQ(home.player->_timePassed, c.passed);
    }
}

TEST(StoredValues, ASaveWritesTheRealTimeBesideTheOlderStamps) {
    eng::testing::Harness h;
    NeedsHome home{h};
    h.engine().wallClock().SetUtcOffset(-5 * 3600);
    home.BuildSaved(90.0f, 90.0f, 90.0f, 90.0f);
    h.Frames(1);
    const eng::LocalDateTime away = At(2026, 3, 10, 12, 0, 0);
    home.SetClock(away);
    h.engine().SetFocus(false);
    EXPECT_EQ(h.store().GetInt("timeOnSave"), TimeStamp::SecondsOfMonth(away));
    EXPECT_EQ(h.store().GetString("timeOnSaveEpoch"), TimeStamp::FullText(away.ToEpochSeconds()));
    EXPECT_EQ(h.store().GetString("timeOnSaveUtc"),
              TimeStamp::FullText(away.ToEpochSeconds() + 5 * 3600));
    EXPECT_EQ(h.store().GetInt("timeOnSaveZone"), -5 * 3600);
}

}  // namespace
