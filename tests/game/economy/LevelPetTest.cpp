// The pet at a level-up: it dances in the living room only, stops dancing when the panel shows,
// and celebrates when the level 5 panel is closed.
#include <gtest/gtest.h>

#include <string>

#include "CoinLevelScene.h"

namespace {

using economy_test::EconomyScene;

struct DanceCase {
    const char* name;
    const char* room;       // the room shown
    const char* petBefore;  // what the pet was doing
    const char* petDuring;  // during the two seconds
    const char* petAfter;   // once the panel shows
};

class LevelUpDance : public EconomyScene, public ::testing::WithParamInterface<DanceCase> {};

TEST_P(LevelUpDance, OnlyInTheLivingRoom) {
    const DanceCase& c = GetParam();
    StartHome();
    // The room and the pet's state are set before the gain, because the dance is expected within
    // one frame of it.
    ShowOnly(c.room);
    pet().Play(c.petBefore);
    levels().addXp(30.0f);
    h.Frames(1);
    EXPECT_EQ(pet().GetCurrentStateName(), c.petDuring);
    // Comes on top of the frame above, so the delay is over and the panel has shown.
    h.Seconds(2.0);
    EXPECT_EQ(pet().GetCurrentStateName(), c.petAfter);
    // The level rises in each room; only the dance depends on where the pet is.
    EXPECT_EQ(levels().level, 2);
}

// Only the first case changes the pet's state: idle, twist, idle. The sleeping pet must not be
// woken, neither when the level-up starts nor when it ends.
INSTANTIATE_TEST_SUITE_P(
    Pet, LevelUpDance,
    ::testing::Values(DanceCase{"livingRoom", "livingRoom", "1_Idle", "024_twist", "1_Idle"},
                      DanceCase{"kitchen", "Kitchen", "1_Idle", "1_Idle", "1_Idle"},
                      DanceCase{"asleep", "none", "18_2_Spava", "18_2_Spava", "18_2_Spava"}),
    [](const auto& info) { return std::string(info.param.name); });

// The end of the level-up may return the pet to idle only if it is still dancing. Here it fell
// asleep halfway, so it keeps sleeping while the panel shows as usual.
TEST_F(EconomyScene, ADancePetThatWasPutToSleepMeanwhileStaysAsleep) {
    StartHome();
    levels().addXp(30.0f);
    h.Seconds(1.0);
    pet().Play("18_2_Spava");
    h.Seconds(1.0);
    EXPECT_EQ(pet().GetCurrentStateName(), "18_2_Spava");
    EXPECT_TRUE(panel().activeSelf());
}

struct BlaCase {
    const char* room;
    const char* expected;
};

class DanceAgain : public EconomyScene, public ::testing::WithParamInterface<BlaCase> {};

TEST_P(DanceAgain, TheBadgeMakesThePetDanceInTheLivingRoomOnly) {
    StartHome();
    ShowOnly(GetParam().room);
    // The panel is opened by hand, with no level-up, so a dance can come only from the click on
    // the badge.
    panel().SetActive(true);
    h.Find("LevelBadge")->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(pet().GetCurrentStateName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pet, DanceAgain,
                         ::testing::Values(BlaCase{"livingRoom", "024_twist"},
                                           BlaCase{"Kitchen", "1_Idle"}));

// The level is the one reached; the test stores the level below it and gains one whole target.
struct CloseCase {
    int level;
    bool celebrates;
};

class ClosingThePanel : public EconomyScene, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingThePanel, CelebratesAtLevelFiveOnly) {
    h.store().SetInt(PrefsKeys::level, GetParam().level - 1);
    StartHome();
    levels().addXp(levels()._xpToLevelUp);
    h.Seconds(2.0);
    ASSERT_EQ(levels().level, GetParam().level);
    // The pet is idle again before the click, so a celebration seen afterwards was started by
    // closing the panel.
    ASSERT_EQ(pet().GetCurrentStateName(), "1_Idle");

    h.Find("OkButton")->GetComponent<eng::Button>()->Click();
    h.Frames(1);
    EXPECT_EQ(pet().GetCurrentStateName(), GetParam().celebrates ? "level up" : "1_Idle");
    // By now the celebration has ended and the pet is back to idle.
    h.Seconds(3.0);
    EXPECT_EQ(pet().GetCurrentStateName(), "1_Idle");
}

INSTANTIATE_TEST_SUITE_P(Pet, ClosingThePanel,
                         ::testing::Values(CloseCase{4, false}, CloseCase{5, true},
                                           CloseCase{6, false}));

TEST_F(EconomyScene, TheCelebrationLeavesAPetThatWentOnToSomethingElse) {
    h.store().SetInt(PrefsKeys::level, 5);
    StartHome();
    // Called directly at a stored level 5, so no level-up sequence runs beside the celebration.
    levels().ExitFunkcija();
    EXPECT_EQ(pet().GetCurrentStateName(), "level up");
    h.Seconds(1.0);
    pet().Play("23_Zvace_proguta");
    // Together with the second before, this passes the end of the celebration, which must not
    // replace the state the pet has moved on to.
    h.Seconds(2.0);
    EXPECT_EQ(pet().GetCurrentStateName(), "23_Zvace_proguta");
}

}  // namespace
