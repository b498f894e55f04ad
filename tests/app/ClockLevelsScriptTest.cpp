// The clock levels in the real executable: `--scene 9` opens them in landscape (the screenshot
// is 960x540), a scripted tap on "Play" starts level 1 from its file, "Survival" puts nine
// clocks up, and the state dump reports the game's figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::TempDir;

nlohmann::json PlayScene(const TempDir& dir, const std::string& script, double seconds) {
    pettest::WriteFile(dir / "play.txt", script);
    auto run =
        pettest::RunPet({"--headless", "--scene", "9", "--seconds", std::to_string(seconds),
                         "--data-dir", (dir / "data").string(), "--host", "none", "--script",
                         (dir / "play.txt").string(), "--dump-state", (dir / "state.json").string(),
                         "--screenshot", (dir / "shot.png").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / "state.json"));
}

// Width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    return png.size() > 24 ? std::pair{word(16), word(20)} : std::pair{0u, 0u};
}

TEST(ClockLevelsScript, PlayStartsTheFirstLevelInLandscape) {
    TempDir dir;
    const nlohmann::json game = PlayScene(dir, "at 0.3 tap PlayButton\n", 1.0)["minigame"];
    EXPECT_EQ(game["scene"], 9);
    EXPECT_EQ(game["state"], "Playing");
    EXPECT_EQ(game["level"], 1);
    EXPECT_EQ(game["countClockConst"], 3);
    EXPECT_EQ(game["playableLevels"], 30);
    EXPECT_EQ(game["landscape"], true);
    EXPECT_EQ(game["coins"], 0);
    // Level 1 gives 12 s; about 0.7 s have passed.
    EXPECT_GT(game["timeGame"].get<double>(), 10.5);
    EXPECT_LT(game["timeGame"].get<double>(), 12.0);
    EXPECT_EQ(PngSize(pettest::ReadFile(dir / "shot.png")), (std::pair{960u, 540u}));
}

TEST(ClockLevelsScript, SurvivalPutsNineClocksUpWithNoTimer) {
    TempDir dir;
    const nlohmann::json game = PlayScene(dir, "at 0.3 tap SuvivalButton\n", 1.5)["minigame"];
    EXPECT_EQ(game["state"], "Survival");
    EXPECT_EQ(game["survival"], true);
    EXPECT_EQ(game["countClock"], 9);
    EXPECT_EQ(game["record"], 0);
    EXPECT_EQ(game["timeGame"], 0.0);
}

}  // namespace
