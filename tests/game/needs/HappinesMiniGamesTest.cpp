// The happiness bonus of a mini-game scene: a quarter point per second of the fixed-step clock,
// rounded halves to even, added to the saved happiness when the scene ends.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "game/needs/HappinesMiniGames.h"

namespace {

// Each case lives through a scene: happiness is saved, time passes or value is set by hand, one
// frame publishes the rounded bonus, and destroying the object plus one more frame adds it to the
// total. Two keys with similar names take part: "valuePlay" holds the bonus, "playValue" the saved
// happiness. ValueAdd is static, so it is read only after a frame with the case's own component.
TEST(HappinesMiniGames, NinetySecondsOfPlayAddTwentyTwoToTheSavedHappiness) {
    eng::testing::Harness h;
    h.store().SetFloat("playValue", 40.0f);
    h.Seconds(90.0);
    ASSERT_NEAR(h.engine().time().fixedTime, 90.0, 1e-6);
    // 90 / 4 is exactly 22.5, which a float holds exactly, so the 22 below tells halves-to-even
    // from rounding up to 23.
    ASSERT_EQ(static_cast<float>(h.engine().time().fixedTime / 4.0), 22.5f);

    eng::GameObject& o = h.scene().CreateObject("Bonus");
    o.AddComponent<HappinesMiniGames>();
    h.Frames(1);
    EXPECT_FLOAT_EQ(HappinesMiniGames::ValueAdd, 22.0f);
    EXPECT_FLOAT_EQ(h.store().GetFloat("valuePlay"), 22.0f);

    // Counted just before the destruction, so the single extra flush belongs to the scene's end.
    const int flushes = h.store().flushCount();
    h.scene().Destroy(&o);
    h.Frames(1);
    EXPECT_FLOAT_EQ(h.store().GetFloat("playValue"), 62.0f);
    EXPECT_EQ(h.store().flushCount(), flushes + 1);
}

TEST(HappinesMiniGames, ALateGameFillsTheSavedHappinessTo100AndNoFurther) {
    eng::testing::Harness h;
    h.store().SetFloat("playValue", 70.0f);
    // An hour into the session: the bonus alone is 900 points.
    h.Seconds(3600.0);
    eng::GameObject& o = h.scene().CreateObject("Bonus");
    o.AddComponent<HappinesMiniGames>();
    h.Frames(1);
    // The bonus itself has no cap; only the total does: 70 + 900 ends at 100.
    ASSERT_FLOAT_EQ(HappinesMiniGames::ValueAdd, 900.0f);
    h.scene().Destroy(&o);
    h.Frames(1);
    EXPECT_FLOAT_EQ(h.store().GetFloat("playValue"), 100.0f);
}

struct RoundCase {
    float sceneValue;
    float rounded;
};

TEST(HappinesMiniGames, TheBonusRoundsHalvesToTheEvenNeighbour) {
    const RoundCase cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f},
                               {2.4f, 2.0f}, {2.6f, 3.0f}, {7.0f, 7.0f}};
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.sceneValue);
        eng::testing::Harness h;
        HappinesMiniGames& bonus =
            h.scene().CreateObject("Bonus").AddComponent<HappinesMiniGames>();
        bonus.value = c.sceneValue;  // before any fixed step: nothing is added
        h.Frames(1);
        EXPECT_FLOAT_EQ(HappinesMiniGames::ValueAdd, c.rounded);
        // The default of -1 tells a stored 0, as for 0.5, from a key never written.
        EXPECT_FLOAT_EQ(h.store().GetFloat("valuePlay", -1.0f), c.rounded);
    }
}

TEST(HappinesMiniGames, ASecondSceneStartsFromTheSavedTotal) {
    eng::testing::Harness h;
    h.store().SetFloat("playValue", 10.0f);
    eng::GameObject& first = h.scene().CreateObject("First");
    first.AddComponent<HappinesMiniGames>().value = 4.0f;
    h.Frames(1);
    h.scene().Destroy(&first);
    h.Frames(1);
    ASSERT_FLOAT_EQ(h.store().GetFloat("playValue"), 14.0f);

    eng::GameObject& second = h.scene().CreateObject("Second");
    second.AddComponent<HappinesMiniGames>().value = 3.0f;
    h.Frames(1);
    h.scene().Destroy(&second);
    h.Frames(1);
    // 14 + 3: adding the first bonus again would give 21.
    EXPECT_FLOAT_EQ(h.store().GetFloat("playValue"), 17.0f);
}

}  // namespace
