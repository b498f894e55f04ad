// The meters fall by the time the game was closed, measured by the local clock the game was
// started with (--now), across a month's end too.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

nlohmann::json RunHome(const TempDir& dir, const std::string& now, int frames,
                       const std::string& dump) {
    auto r = RunPet({"--headless", "--scene", "1", "--frames", std::to_string(frames), "--now", now,
                     "--data-dir", (dir / "data").string(), "--dump-state", (dir / dump).string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / dump));
}

struct Away {
    const char* name;
    const char* saved;    // --now of the first run (which lasts 60 frames: 1 s)
    const char* resumed;  // --now of the second run
    double seconds;       // from the first run's save to the second run's start
};

class OfflineTime : public ::testing::TestWithParam<Away> {};

TEST_P(OfflineTime, EachMeterFallsByTheTimeAwayOverItsOwnInterval) {
    TempDir dir;
    auto first = RunHome(dir, GetParam().saved, 60, "first.json");
    auto second = RunHome(dir, GetParam().resumed, 1, "second.json");
    const std::pair<const char*, const char*> meters[] = {{"hunger", "eatValue"},
                                                          {"happiness", "playValue"},
                                                          {"toilet", "wcValue"},
                                                          {"sleep", "sleepValue"}};
    for (auto [meter, key] : meters) {
        SCOPED_TRACE(meter);
        const double saved = first["store"][key].get<double>();
        const double decSpeed = second["meters"][meter]["decSpeed"].get<double>();
        // The catch-up only: the fall's next point is a whole interval away.
        const double expected = std::max(0.0, saved - GetParam().seconds / decSpeed);
        EXPECT_NEAR(second["meters"][meter]["value"].get<double>(), expected, 1e-3);
        EXPECT_TRUE(second["meters"][meter]["falling"].get<bool>());
    }
    EXPECT_TRUE(second["pet"]["awake"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineTime,
    ::testing::Values(Away{"TenMinutes", "2026-12-20T10:00:00", "2026-12-20T10:10:01", 600.0},
                      Away{"OverMidnight", "2026-12-05T23:59:29", "2026-12-06T00:00:30", 60.0},
                      Away{"OverAMonthsEnd", "2026-11-30T23:59:29", "2026-12-01T00:09:30", 600.0},
                      Away{"ClockSetBack", "2026-12-20T10:00:00", "2026-12-20T09:00:00", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OfflineTime, AFirstRunStartsWithFiftyCoinsLevelOneAndTheMetersAtSixty) {
    TempDir dir;
    auto s = RunHome(dir, "2026-12-20T10:00:00", 1, "s.json");
    EXPECT_EQ(s["coins"], 50);
    EXPECT_EQ(s["level"], 1);
    EXPECT_EQ(s["xp"], 0);
    EXPECT_EQ(s["room"], 0);
    EXPECT_TRUE(s["pet"]["awake"].get<bool>());
    for (const char* meter : {"hunger", "happiness", "toilet", "sleep"})
        EXPECT_EQ(s["meters"][meter]["value"], 60) << meter << " (the fall waits an interval)";
}

}  // namespace
