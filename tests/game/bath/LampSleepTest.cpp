// The bedroom lamp in the real home scene: off puts the pet to sleep in a dark room with its Z
// letters rising, on wakes it; the meter's sequences follow, and panels and the arrangement mode
// keep the lamp from answering.
#include "engine/render/Light.h"
#include "game/customisation/ArrangementManager.h"
#include "game/needs/LightToggle.h"
#include "game/needs/SleepManager.h"
#include "tests/game/bath/BathHome.h"

namespace bath_test {
namespace {

class LampSleep : public BathHome {
  protected:
    void SetUp() override {
        StartIn(Rooms::BedRoom);
        ASSERT_TRUE(Managers::Player()->isAwake);
        AllowInterstitials();
        ClearCalls();
    }
    SleepManager& sleep() { return *Managers::Player()->sleep; }
    eng::Light& lamp() { return *h.Get<eng::Light>("Lamp"); }
    void TapLamp() {
        Press(ScreenOf("Lamp"));
        Release();
    }
    int Letters() { return static_cast<int>(h.scene().FindAllWithTag("ZZZ").size()); }
};

TEST_F(LampSleep, SwitchingTheLampOffPutsThePetToSleepInADarkRoom) {
    ASSERT_TRUE(lamp().IsLit());
    const float before = sleep().value;

    TapLamp();
    EXPECT_FALSE(Managers::Player()->isAwake);
    EXPECT_EQ(h.store().GetInt("isAwake", -1), 0);
    EXPECT_EQ(petState(), "18_2_Spava");
    EXPECT_FALSE(lamp().IsLit());
    EXPECT_FALSE(h.Get<eng::Light>("LampPool")->IsLit());  // the further light follows
    EXPECT_FLOAT_EQ(eng::RenderSettings::ambientIntensity, 0.2f);
    EXPECT_TRUE(Shown("Crno"));
    EXPECT_FALSE(Shown("ArrangeIcon"));
    EXPECT_EQ(Calls("Zazaved_Reklame", "LampaSpavacaSobaLok"), 1);
    EXPECT_TRUE(sleep().incValueCoroutineIsRunning);
    EXPECT_FALSE(sleep().decValueCoroutineIsRunning);

    h.Seconds(2.5);
    EXPECT_GE(sleep().value, before + 2.0f);  // one point per 1.2 s
    // A letter now and one every 0.7 s, each gone after a while.
    EXPECT_GE(Letters(), 3);
    EXPECT_LE(Letters(), 5);
    EXPECT_TRUE(Shown("CrnoMoonWindow"));  // the moonlit window over the night shade
}

TEST_F(LampSleep, SwitchingItOnAgainWakesThePetAndTheMeterFallsAgain) {
    TapLamp();
    h.Seconds(1.0);
    ASSERT_GT(Letters(), 0);
    ClearCalls();

    TapLamp();
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_EQ(h.store().GetInt("isAwake", -1), 1);
    EXPECT_EQ(petState(), "21_Kad_ustane");
    EXPECT_TRUE(lamp().IsLit());
    EXPECT_TRUE(h.Get<eng::Light>("LampPool")->IsLit());
    EXPECT_FLOAT_EQ(eng::RenderSettings::ambientIntensity, 0.8f);
    EXPECT_FALSE(Shown("Crno"));
    EXPECT_TRUE(Shown("ArrangeIcon"));
    EXPECT_EQ(Calls("Zazaved_Reklame", "LampaSpavacaSobaLok"), 1);
    // Exactly one sequence runs: the fall.
    EXPECT_FALSE(sleep().incValueCoroutineIsRunning);
    EXPECT_TRUE(sleep().decValueCoroutineIsRunning);
    h.Frames(1);
    EXPECT_EQ(Letters(), 0);
    h.Seconds(2.0);
    EXPECT_EQ(Letters(), 0);
    EXPECT_FALSE(Shown("CrnoMoonWindow"));
}

TEST_F(LampSleep, QuickOffAndOnLeavesOnlyTheFall) {
    TapLamp();
    TapLamp();
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_FALSE(sleep().incValueCoroutineIsRunning);
    EXPECT_TRUE(sleep().decValueCoroutineIsRunning);
    const float before = sleep().value;
    h.Seconds(3.0);
    EXPECT_LE(sleep().value, before);  // nothing rises
}

TEST_F(LampSleep, APanelOrTheArrangementModeKeepsTheLampAsItIs) {
    room().OpenPause = true;
    TapLamp();
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_TRUE(lamp().IsLit());
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 0);
    room().OpenPause = false;

    Managers::Arrangement()->isActiveArrangment = true;
    TapLamp();
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_TRUE(lamp().IsLit());
    Managers::Arrangement()->isActiveArrangment = false;

    TapLamp();
    EXPECT_FALSE(Managers::Player()->isAwake);
}

TEST_F(LampSleep, AFullMeterEndsTheLettersButThePetSleepsOnUntilTheLampGoesOn) {
    TapLamp();
    h.Seconds(1.0);
    ASSERT_GT(Letters(), 0);
    sleep().value = 100.0f;
    h.Frames(2);
    EXPECT_EQ(petState(), "1_Idle");
    EXPECT_EQ(Letters(), 0);
    h.Seconds(1.5);
    EXPECT_EQ(Letters(), 0);
    EXPECT_FALSE(Managers::Player()->isAwake);
    EXPECT_FALSE(lamp().IsLit());
}

TEST_F(LampSleep, LeavingTheBedroomEndsTheLettersAndComingBackWhileAsleepStartsThem) {
    TapLamp();
    h.Seconds(1.0);
    room().goToLivingRoom();
    h.Frames(1);
    EXPECT_EQ(Letters(), 0);
    h.Seconds(1.5);
    EXPECT_EQ(Letters(), 0);
    EXPECT_TRUE(Shown("Crno"));  // the house stays dark while the pet sleeps
    EXPECT_FALSE(Shown("CrnoMoonWindow"));

    room().goToBedRoom();
    h.Seconds(1.0);
    EXPECT_GT(Letters(), 0);
}

}  // namespace
}  // namespace bath_test
