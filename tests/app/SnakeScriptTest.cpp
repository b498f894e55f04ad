// The snake run by the real executable: left alone it runs into the fence and the dump says the
// game is lost; steered by a script through its buttons' operations it turns where it is told.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::TempDir;

nlohmann::json RunSnake(const TempDir& dir, double seconds, const std::string& script) {
    std::vector<std::string> args = {"--headless",
                                     "--scene",
                                     "8",
                                     "--seconds",
                                     std::to_string(seconds),
                                     "--data-dir",
                                     dir.path().string(),
                                     "--dump-state",
                                     (dir / "state.json").string()};
    if (!script.empty()) {
        std::ofstream(dir / "steer.txt") << script;
        args.push_back("--script");
        args.push_back((dir / "steer.txt").string());
    }
    auto run = pettest::RunPet(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / "state.json"));
}

TEST(SnakeScript, LeftAloneTheSnakeRunsIntoTheFenceAndTheGameIsLost) {
    TempDir dir;
    const nlohmann::json state = RunSnake(dir, 4.0, "");
    ASSERT_TRUE(state.contains("minigame")) << state.dump();
    const nlohmann::json& game = state["minigame"];
    EXPECT_EQ(game["scene"], 8);
    EXPECT_EQ(game["state"], "GameOver");
    EXPECT_EQ(game["headActive"], false);
    EXPECT_EQ(game["Smer"], 1);
    EXPECT_LT(game["Time1"].get<double>(), 95.5);
}

TEST(SnakeScript, AScriptSteersThroughTheButtonsOperations) {
    TempDir dir;
    // Up for three steps (0.4, 0.8, 1.2 s), then right for four (1.6 ... 2.8 s).
    const nlohmann::json state =
        RunSnake(dir, 3.0, "at 0.1 call GameManager Gore\nat 1.3 call GameManager Desno\n");
    const nlohmann::json& game = state["minigame"];
    EXPECT_EQ(game["state"], "Playing");
    EXPECT_EQ(game["Smer"], 1);
    EXPECT_NEAR(game["head"][0].get<double>(), 0.8, 1e-4);
    EXPECT_NEAR(game["head"][1].get<double>(), 1.2, 1e-4);
}

}  // namespace
