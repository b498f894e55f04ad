// Archery played by a script on the real executable: a drag from the bow to the point that sends
// the first arrow into the bull's-eye (the target's first place is the same in every run), then
// the back key twice, to the menu and home, where the coin is paid.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::TempDir;

// Window pixels of the 960x540 landscape window, from its top-left corner.
const char* kShot =
    "at 0.5 tap PlayButton\n"
    "at 1.0 press 200 300\n"
    "at 1.1 drag 75.7 366.5 over 0.3\n"
    "at 1.6 release\n";

nlohmann::json PlayArchery(const TempDir& dir, const std::string& script, const char* seconds) {
    pettest::WriteFile(dir / "play.txt", script);
    auto run = pettest::RunPet({"--headless", "--scene", "6", "--seconds", seconds, "--data-dir",
                                (dir / "data").string(), "--script", (dir / "play.txt").string(),
                                "--dump-state", (dir / "state.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / "state.json"));
}

TEST(ArcheryScript, ADragFromTheBowPutsTheFirstArrowInTheBullsEye) {
    TempDir dir;
    const nlohmann::json state = PlayArchery(dir, kShot, "3.0");
    const nlohmann::json& game = state["minigame"];
    EXPECT_EQ(game["scene"], 6);
    EXPECT_EQ(game["state"], "game");
    EXPECT_EQ(game["score"], 50);
    EXPECT_EQ(game["coins"], 1);
    EXPECT_EQ(game["arrows"], 20);  // 19, and one more for the bull's-eye
}

TEST(ArcheryScript, BackToTheMenuThenHomePaysTheCoinOnce) {
    TempDir dir;
    const nlohmann::json state =
        PlayArchery(dir, std::string(kShot) + "at 4.0 back\nat 4.5 back\n", "6.5");
    EXPECT_FALSE(state.contains("minigame"));
    EXPECT_EQ(state["coins"], 51);  // the first run's 50 and the visit's coin
}

}  // namespace
