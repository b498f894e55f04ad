// The executable from the outside: a plain start goes through the start scene to the home scene,
// the quit panel's yes ends the run with everything saved, and a video watched from the gift
// panel pays 100 coins that a restart still has.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/PrefsStore.h"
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

    // A restart finds the game as it was left.
    r = RunPet({"--headless", "--scene", "1", "--frames", "30", "--data-dir",
                (dir / "data").string(), "--dump-state", (dir / "again.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto again = nlohmann::json::parse(pettest::ReadFile(dir / "again.json"));
    EXPECT_EQ(again["coins"], state["store"]["coins"]);
    EXPECT_EQ(again["store"]["_items"], state["store"]["_items"]);
    EXPECT_EQ(again["room"], state["store"]["lastLoadedRoom"]);
}

TEST(StartAndQuit, LeavingSendsAReminderForTheHungriestNeedDueWhenItFallsToTen) {
    TempDir dir;
    const char* now = "2026-12-20T10:00:00";
    auto r = RunPet({"--headless", "--scene", "1", "--frames", "10", "--now", now, "--data-dir",
                     (dir / "data").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    {
        auto opened = eng::PrefsStore::Open(dir / "data");
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->SetFloat("eatValue", 25.0f);  // 15 points above 10, one per 45 s
        opened.store->SetFloat("playValue", 70.0f);
        opened.store->SetFloat("wcValue", 80.0f);
        opened.store->SetFloat("sleepValue", 90.0f);
        ASSERT_TRUE(opened.store->Flush());
    }
    r = RunPet({"--headless", "--scene", "1", "--frames", "60", "--now", now, "--data-dir",
                (dir / "data").string(), "--dump-state", (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto sent = Dump(dir)["notifications"]["sent"];
    ASSERT_EQ(sent.size(), 1u) << sent;
    const std::string text = sent[0];
    const auto dash = text.find('-');
    ASSERT_NE(dash, std::string::npos);
    const int delay = std::stoi(text.substr(0, dash));
    // 15 x 45 s, less the second or so the run took.
    EXPECT_LE(delay, 675);
    EXPECT_GE(delay, 670);
    const auto catalogue =
        nlohmann::json::parse(pettest::ReadFile(PET_SOURCE_DIR "/data/Items.json"));
    bool hungerText = false;
    for (const auto& m : catalogue["notification"]["hunger"])
        hungerText |= m["message"] == text.substr(dash + 1);
    EXPECT_TRUE(hungerText) << text;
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

    // A run that ends while the video still plays pays nothing more.
    pettest::WriteFile(dir / "s.txt", "at 19.0 tap Gift\nat 19.5 tap Gift1Video\n");
    r = RunPet({"--headless", "--scene", "1", "--seconds", "22", "--script",
                (dir / "s.txt").string(), "--data-dir", (dir / "data").string(), "--dump-state",
                (dir / "s.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Dump(dir)["coins"], 150);
    EXPECT_EQ(Dump(dir)["store"]["coins"], 150);
}

}  // namespace
