// The touch reactions, played by scripts on the real game and read from --dump-state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

// Plays short touch scripts on the real game and checks the state it leaves behind. Play writes
// the script, runs the game headless for a set time under a fixed clock and parses the dumped JSON
// for the test to compare. The dump shows just the end of a run, so runs stop shortly after their
// last touch, and an earlier moment needs a run of its own. The name keeps script, data and dump
// apart, so it must differ between runs sharing a folder.
nlohmann::json Play(const TempDir& dir, const std::string& script, double seconds,
                    const std::string& name) {
    pettest::WriteFile(dir / (name + ".txt"), script);
    auto r =
        RunPet({"--headless", "--scene", "1", "--seconds", std::to_string(seconds), "--host",
                "none", "--now", "2026-12-20T10:00:00", "--data-dir",
                (dir / (name + "-data")).string(), "--script", (dir / (name + ".txt")).string(),
                "--dump-state", (dir / (name + ".json")).string()});
    // EXPECT, since gtest's fatal ASSERT macros need a function returning void. After a failed run
    // the code still goes on to parse, which throws if the text is not JSON.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / (name + ".json")));
}

const char* kFourHeadTaps =
    "at 1.0 tap headCollider\nat 1.5 tap headCollider\nat 2.0 tap headCollider\n"
    "at 2.5 tap headCollider\n";

TEST(TouchSession, TheFourthHeadTouchInTheLivingRoomMakesThePetFallAndTheFifthStartsOver) {
    TempDir dir;
    const auto fell = Play(dir, kFourHeadTaps, 2.8, "fell");
    EXPECT_EQ(fell["pet"]["state"], "15_2_Kad_padne");
    EXPECT_EQ(fell["touch"]["head"]["_cnt"], 0);
    EXPECT_EQ(fell["touch"]["head"]["brojac"], 3);  // variants 1, 2, 3, then the fall
    EXPECT_EQ(fell["touch"]["petParameters"]["Random"], 3);
    EXPECT_TRUE(fell["talking"]["udarac"].get<bool>());

    // Replays all five taps from the start with a data folder of its own; the run above has ended
    // and cannot be continued.
    const auto fifth =
        Play(dir, std::string(kFourHeadTaps) + "at 3.5 tap headCollider\n", 3.8, "fifth");
    EXPECT_EQ(fifth["pet"]["state"], "15_1_Udari_u_vugla");
    EXPECT_EQ(fifth["touch"]["petParameters"]["Random"], 0);
    EXPECT_EQ(fifth["touch"]["head"]["_cnt"], 1);
}

TEST(TouchSession, InTheKitchenTheFourthHeadTouchIsAVariantAndTheCountWraps) {
    TempDir dir;
    const auto kitchen =
        Play(dir, std::string("at 0.5 tap EatButton\n") + kFourHeadTaps, 2.8, "kitchen");
    EXPECT_EQ(kitchen["room"], 1);
    EXPECT_EQ(kitchen["pet"]["state"], "15_1_Udari_u_vugla");
    EXPECT_EQ(kitchen["touch"]["petParameters"]["Random"], 0);  // 1, 2, 3, 0
    EXPECT_EQ(kitchen["touch"]["head"]["_cnt"], 0);             // 4, reset the next frame
}

TEST(TouchSession, EachFootCountsItsOwnVariants) {
    TempDir dir;
    const auto feet = Play(dir,
                           "at 1.0 tap footCollider\nat 2.5 tap footCollider\n"
                           "at 4.0 tap leftFootCollider\nat 5.5 tap footCollider\n",
                           5.8, "feet");
    EXPECT_EQ(feet["touch"]["foot"]["brojac"], 0);  // 1, 2, 0
    EXPECT_EQ(feet["touch"]["leftFoot"]["brojac"], 1);
    // Follows the last foot tapped: 0 as in foot, not the 1 that leftFoot holds.
    EXPECT_EQ(feet["touch"]["petParameters"]["noga"], 0);
    EXPECT_EQ(feet["pet"]["state"], "3_Dodirene_noga");

    // In the kitchen the feet do not react.
    const auto kitchen = Play(dir, "at 0.5 tap EatButton\nat 1.0 tap footCollider\n", 1.5, "k");
    // One counted tap would give 1, so 0 means the tap was ignored.
    EXPECT_EQ(kitchen["touch"]["foot"]["brojac"], 0);
    EXPECT_FALSE(kitchen["talking"]["udarac"].get<bool>());
}

TEST(TouchSession, ABellyPokeAngersThePetAndAHeldBellySwingsItHappier) {
    TempDir dir;
    const auto poked =
        Play(dir, "at 1.0 tap playCollider\nat 1.6 tap playCollider\n", 1.8, "poked");
    EXPECT_EQ(poked["pet"]["state"], "16_Ljuti_se");
    EXPECT_EQ(poked["touch"]["belly"]["Brojac"], 2);
    EXPECT_EQ(poked["touch"]["petParameters"]["stomak"], 2);
    EXPECT_TRUE(poked["talking"]["udarac"].get<bool>());

    // Same length and clock as the held run but no touch, so the difference in happiness comes
    // from the hold.
    const auto calm = Play(dir, "", 2.6, "calm");
    // The hold lasts 1.5 s and the run ends 0.1 s after the release, while the swing still shows.
    const auto held = Play(dir, "at 1.0 press playCollider\nat 2.5 release\n", 2.6, "held");
    EXPECT_EQ(held["pet"]["state"], "12_2_Njise");
    EXPECT_TRUE(held["touch"]["petParameters"]["toLoveYou"].get<bool>());
    EXPECT_EQ(held["touch"]["belly"]["_cnt"], 0.0);
    EXPECT_EQ(held["touch"]["belly"]["Brojac"], 0);  // a hold is not a poke
    EXPECT_GT(held["meters"]["happiness"]["value"].get<double>(),
              calm["meters"]["happiness"]["value"].get<double>());
}

}  // namespace
