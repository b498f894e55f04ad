// Two and a half minutes of a restless player: taps, drags, the back key, focus changes and room
// switches at random (seeded) all over the home scene. Nothing may throw, log an error or trip
// the sanitizers, and the game must leave normally.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "RestlessPlayer.h"
#include "RunPet.h"

namespace {

class SoakSession : public ::testing::TestWithParam<unsigned> {};

TEST_P(SoakSession, ARestlessPlayerBreaksNothing) {
    pettest::TempDir dir;
    pettest::WriteFile(dir / "s.txt", pettest::RestlessPlayer(GetParam(), 150.0));
    auto r =
        pettest::RunPet({"--headless", "--scene", "1", "--frames", "20000", "--now",
                         "2026-12-20T10:00:00", "--data-dir", (dir / "data").string(), "--script",
                         (dir / "s.txt").string(), "--dump-state", (dir / "s.json").string()},
                        300.0);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("exception in"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;  // UBSan
    auto state = nlohmann::json::parse(pettest::ReadFile(dir / "s.json"));
    EXPECT_GE(state["coins"].get<int>(), 0);
    for (const char* meter : {"hunger", "happiness", "toilet", "sleep"}) {
        const double v = state["meters"][meter]["value"].get<double>();
        EXPECT_GE(v, -1.0) << meter;
        EXPECT_LE(v, 101.0) << meter;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSession, ::testing::Values(7u, 2026u, 31337u));

}  // namespace
