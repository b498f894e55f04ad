// The executable from the outside: a plain start goes through the start scene to the home scene,
// the quit panel's yes ends the run with everything saved, and a video watched from the gift
// panel pays 100 coins that a restart still has.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/RunPet.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

nlohmann::json Dump(const TempDir& dir) {
    return nlohmann::json::parse(pettest::ReadFile(dir / "s.json"));
}

TEST(StartAndQuit, APlainStartCountsTheLoadingUpAndEntersTheHomeScene) {
    TempDir dir;
    auto r = RunPet({"--headless", "--frames", "100", "--data-dir", (dir / "data").string(),
                     "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Dump(dir)["scene"], 0);
    EXPECT_EQ(Dump(dir)["loading"]["counter"], 51.0);
    EXPECT_EQ(Dump(dir)["loading"]["AdOk"], false);

    r = RunPet({"--headless", "--frames", "260", "--data-dir", (dir / "data").string(),
                "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto state = Dump(dir);
    EXPECT_EQ(state["scene"], 1);
    bool askedToContinue = false;
    for (const auto& call : state["hostCalls"])
        askedToContinue |= call[0] == "prikaziContinue";
    EXPECT_TRUE(askedToContinue);
}

TEST(StartAndQuit, TheQuitPanelsYesEndsTheRunWithEverythingSaved) {
    TempDir dir;
    pettest::WriteFile(dir / "s.txt", "at 1.0 back\nat 1.5 tap QuitYes\n");
    auto r = RunPet({"--headless", "--scene", "1", "--frames", "600", "--script",
                     (dir / "s.txt").string(), "--data-dir", (dir / "data").string(),
                     "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto state = Dump(dir);
    EXPECT_LT(state["frame"].get<int>(), 120);
    EXPECT_TRUE(state["store"].contains("_items"));
    EXPECT_TRUE(state["store"].contains("lastLoadedRoom"));
}

TEST(StartAndQuit, AVideoWatchedFromTheGiftPanelPaysAHundredCoinsThatARestartKeeps) {
    TempDir dir;
    // The check asks at 15 s and the simulated phone has a video 3 s later; it plays for 5 s.
    pettest::WriteFile(dir / "s.txt", "at 19.0 tap Gift\nat 19.5 tap Gift1Video\n");
    auto r = RunPet({"--headless", "--scene", "1", "--seconds", "26", "--script",
                     (dir / "s.txt").string(), "--data-dir", (dir / "data").string(),
                     "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Dump(dir)["coins"], 150);

    // Closed early (the run ends while it plays): nothing more.
    pettest::WriteFile(dir / "s.txt", "at 19.0 tap Gift\nat 19.5 tap Gift1Video\n");
    r = RunPet({"--headless", "--scene", "1", "--seconds", "22", "--script",
                (dir / "s.txt").string(), "--data-dir", (dir / "data").string(), "--dump-state",
                (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Dump(dir)["coins"], 150);
    EXPECT_EQ(Dump(dir)["store"]["coins"], 150);
}

}  // namespace
