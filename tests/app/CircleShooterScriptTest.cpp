// The circle shooter played by a script in the real executable: five taps timed to the hoops
// passing the launcher score, and going home pays the score to the balance.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::TempDir;

// The circle turns 150° a second from 0 at the start; a hoop passes over the launcher every
// 0.6 s, and a ball takes about half a second to reach it: these taps land every ball.
const char* kTaps =
    "at 0.70 tap 270 700\n"
    "at 1.30 tap 270 700\n"
    "at 1.90 tap 270 700\n"
    "at 2.50 tap 270 700\n"
    "at 3.10 tap 270 700\n";

nlohmann::json PlayScene(const TempDir& dir, const std::string& script, double seconds) {
    pettest::WriteFile(dir / "play.txt", script);
    auto run = pettest::RunPet({"--headless", "--scene", "7", "--seconds", std::to_string(seconds),
                                "--data-dir", (dir / "data").string(), "--host", "none", "--script",
                                (dir / "play.txt").string(), "--dump-state",
                                (dir / "state.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / "state.json"));
}

TEST(CircleShooterScript, TimedTapsScoreAndHomePaysTheScore) {
    TempDir play;
    const nlohmann::json game = PlayScene(play, kTaps, 3.9)["minigame"];
    EXPECT_EQ(game["scene"], 7);
    EXPECT_EQ(game["score"], 5);
    EXPECT_EQ(game["coins"], 5);
    EXPECT_EQ(game["shots"], 5);
    EXPECT_EQ(game["state"], "Ready");

    TempDir home;
    const nlohmann::json state =
        PlayScene(home, std::string(kTaps) + "at 3.8 call RotateCircle Splash\n", 5.5);
    EXPECT_FALSE(state.contains("minigame"));
    EXPECT_EQ(state["coins"], 55);  // the first run's 50 and the five points
}

}  // namespace
