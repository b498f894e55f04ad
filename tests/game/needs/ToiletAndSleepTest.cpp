// The toilet meter's visit and its pet states, and the sleep meter's switching between falling
// and rising, its yawn and the end of the sleep display at a full meter.
#include <gtest/gtest.h>

#include "NeedsHome.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/pisaj.h"

namespace {

using needs_test::NeedsHome;

// Offers one home to resume from a save with chosen toilet and sleep values. Tests that go through
// a table build a fresh harness and home for each row instead and leave the fixture's own unbuilt.
class ToiletAndSleep : public ::testing::Test {
  protected:
    void Resume(float wcV, float sleepV, int awake = 1) {
        home.BuildSaved(90.0f, 90.0f, wcV, sleepV, awake);
        // The falls become too slow to take a step during a test. A test that needs one sets its
        // meter's decSpeed after this call.
        for (NeedMeter* m : home.Meters())
            m->decSpeed = 1.0e6f;
    }
    eng::testing::Harness h;
    NeedsHome home{h};
};

// A visit is a running rise with numberTwo set. A second request during it does not start another
// rise: it overwrites incValue, and the running one ends at its next step and clears up after the
// visit.
TEST_F(ToiletAndSleep, AShowerDuringAToiletVisitEndsTheVisitAtItsNextStep) {
    Resume(39.0f, 90.0f);
    h.Frames(1);
    ASSERT_FLOAT_EQ(home.wc->value, 39.0f);
    home.ShowRoom(Rooms::WC);
    home.wc->numberTwo = true;  // the WC switch sat the pet on the toilet
    pisaj::pisaj1 = true;

    home.wc->IncWCValue(60.0f);
    // During the rise only the toilet's collider takes touches; play, foot and head are off.
    EXPECT_TRUE(home.wcCollider->activeSelf());
    EXPECT_FALSE(home.playCollider->activeSelf());
    EXPECT_FALSE(home.footCollider->activeSelf());
    EXPECT_FALSE(home.headCollider->activeSelf());
    h.Seconds(1.25);
    ASSERT_FLOAT_EQ(home.wc->value, 42.0f);  // three steps
    ASSERT_TRUE(home.wc->numberTwo);

    home.wc->IncWCValue(1.0f);  // the shower drag
    EXPECT_FLOAT_EQ(home.wc->incValue, 1.0f);
    // The next step is due within this quarter second. It adds no point, so the value stays at 42,
    // and it resets the flags, the colliders and the pet's state.
    h.Seconds(0.25);
    EXPECT_FLOAT_EQ(home.wc->value, 42.0f);
    EXPECT_FALSE(home.wc->incValueCoroutineIsRunning);
    EXPECT_FALSE(home.wc->numberTwo);
    EXPECT_FALSE(home.wcCollider->activeSelf());
    EXPECT_FALSE(home.pisajObject->activeSelf());
    EXPECT_FALSE(pisaj::pisaj1);
    EXPECT_EQ(home.PetState(), "10_Izadje_iz_wc");
}

TEST_F(ToiletAndSleep, AFallStartedDuringARiseShowsTheStreamOnlyInTheWC) {
    // An empty meter has no fall running, so the rise request starts one after the rise.
    for (Rooms shown : {Rooms::WC, Rooms::LivingRoom}) {
        SCOPED_TRACE(static_cast<int>(shown));
        eng::testing::Harness fresh;
        NeedsHome one{fresh};
        one.BuildSaved(90.0f, 90.0f, 0.0f, 90.0f);
        fresh.Frames(1);
        // The meter loaded at 0, so its fall ended in the first frame. Without this the request
        // below would have no fall to start.
        ASSERT_FALSE(one.wc->decValueCoroutineIsRunning);
        one.ShowRoom(shown);
        one.wc->IncWCValue(60.0f);
        EXPECT_TRUE(one.wc->decValueCoroutineIsRunning);
        EXPECT_EQ(one.pisajObject->activeSelf(), shown == Rooms::WC);
    }
}

struct ToiletEmptyCase {
    Rooms shown;
    int awake;
    bool guitar;
    const char* state;  // the pet's state after the fall has ended at 0
};

// The parameter becomes 1 in all four rows, but the pet's state changes only for an awake pet with
// the guitar closed, and the state then depends on whether the WC is shown.
TEST_F(ToiletAndSleep, AnEmptyToiletMeterTellsThePetWhereItCanShow) {
    const ToiletEmptyCase cases[] = {{Rooms::LivingRoom, 1, false, "7_Hoce_u_wc"},
                                     {Rooms::WC, 1, false, "14_Idle_tuzan"},
                                     {Rooms::LivingRoom, 1, true, "1_Idle"},
                                     {Rooms::LivingRoom, 0, false, "1_Idle"}};
    for (const ToiletEmptyCase& c : cases) {
        // The trace number packs the row: the room in the hundreds, awake in the tens, the guitar
        // in the units.
        SCOPED_TRACE(static_cast<int>(c.shown) * 100 + c.awake * 10 + c.guitar);
        eng::testing::Harness fresh;
        NeedsHome one{fresh};
        one.BuildSaved(90.0f, 90.0f, 1.0f, 50.0f, c.awake);
        one.wc->decSpeed = 1.0f;
        one.ShowRoom(c.shown);
        PlayGuitar::isOpen = c.guitar;
        fresh.Frames(1);
        // Cleared after the first frame, so the 1 expected below was written later.
        one.pet->SetFloat("Wc", 0.0f);
        // One point at one second a point: the meter reaches 0 after 1 s, and the rest leaves time
        // for the fall to end.
        fresh.Seconds(1.5);
        EXPECT_FALSE(one.wc->decValueCoroutineIsRunning);
        EXPECT_FLOAT_EQ(one.pet->GetFloat("Wc"), 1.0f);
        EXPECT_EQ(one.PetState(), c.state);
    }
}

struct YawnCase {
    float stored;  // the first falling step takes one point, one interval after the start
    bool guitar;
    bool yawns;
};

// The value after the step decides: 11 falls to 10 and the pet yawns, 12 falls to 11 and it does
// not. An open guitar suppresses the yawn.
TEST_F(ToiletAndSleep, ATiredAwakePetYawnsAtEachFallingStep) {
    const YawnCase cases[] = {{11.0f, false, true}, {12.0f, false, false}, {11.0f, true, false}};
    for (const YawnCase& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::testing::Harness fresh;
        NeedsHome one{fresh};
        one.BuildSaved(90.0f, 90.0f, 90.0f, c.stored);
        PlayGuitar::isOpen = c.guitar;
        one.sleep->decSpeed = 1.0f;
        fresh.Frames(1);
        EXPECT_NE(one.PetState(), "24_Zeva");
        // Just over one interval, so exactly one step has run.
        fresh.Seconds(1.05);
        EXPECT_EQ(one.PetState() == "24_Zeva", c.yawns);
    }
}

// At 8 an awake pet would be tired enough to yawn. Asleep, the meter rises to 9 at once instead.
TEST_F(ToiletAndSleep, ASleepingPetNeitherYawnsNorTires) {
    Resume(90.0f, 8.0f, 0);
    h.Frames(1);
    EXPECT_FLOAT_EQ(home.sleep->value, 9.0f);  // rising
    EXPECT_NE(home.PetState(), "24_Zeva");
    EXPECT_EQ(h.store().GetInt("isAwake", -1), 0);
    EXPECT_TRUE(h.log().Contains("Spava"));
}

TEST_F(ToiletAndSleep, SwitchingToSleepAndBackQuicklyLeavesOnlyTheFall) {
    Resume(90.0f, 50.0f);
    // A large amount, so the rise does not end by itself and only the switch back can stop it.
    home.sleep->incValue = 100.0f;
    home.sleep->decSpeed = 2.0f;
    h.Frames(1);
    ASSERT_EQ(home.RunningSequences(home.sleep), 1);
    ASSERT_EQ(h.store().GetInt("isAwake", -1), 1);

    // The flag is changed before the call, because IncDecSleepValue chooses fall or rise by it and
    // stores it.
    home.player->isAwake = false;  // the lamp goes off
    home.sleep->IncDecSleepValue();
    EXPECT_EQ(h.store().GetInt("isAwake", -1), 0);
    EXPECT_EQ(home.RunningSequences(home.sleep), 1);
    home.player->isAwake = true;  // and on again
    home.sleep->IncDecSleepValue();
    EXPECT_EQ(h.store().GetInt("isAwake", -1), 1);
    EXPECT_EQ(home.RunningSequences(home.sleep), 1);

    // Read after the switches, since the short rise may already have added its first point. Two
    // seconds a point then give two points in 4.1 s.
    const float before = home.sleep->value;
    h.Seconds(4.1);
    EXPECT_FLOAT_EQ(home.sleep->value, before - 2.0f);
}

// A finished rise still blocks the next request; only starting a fall frees it again. The trace is
// 50, 51, 52, end, then 53 after the fall.
TEST_F(ToiletAndSleep, ARiseThatEndedByItselfIsNotStartedAgainWithoutAFallBetween) {
    Resume(90.0f, 50.0f, 0);
    home.sleep->incValue = 1.0f;
    h.Frames(1);
    h.Seconds(2.0);
    ASSERT_FLOAT_EQ(home.sleep->value, 52.0f);  // two points, then the rise ended
    ASSERT_EQ(home.RunningSequences(home.sleep), 0);

    home.sleep->IncSleepValue();
    h.Seconds(2.0);
    EXPECT_FLOAT_EQ(home.sleep->value, 52.0f);

    home.sleep->DecSleepValue();
    home.sleep->IncSleepValue();
    EXPECT_FLOAT_EQ(home.sleep->value, 53.0f);  // a new rise's first point (the fall waits)
}

TEST_F(ToiletAndSleep, AFullSleepMeterInTheBedroomEndsTheSleepDisplayEveryFrame) {
    Resume(90.0f, 100.0f, 0);
    home.ShowRoom(Rooms::BedRoom);
    h.Frames(1);
    EXPECT_EQ(home.PetState(), "1_Idle");
    // The sleeping state is played again to show that the reset comes in each frame and not just
    // once on entering the room.
    home.pet->Play("018_5_spava");
    h.Frames(1);
    EXPECT_EQ(home.PetState(), "1_Idle");
    EXPECT_FALSE(home.player->isAwake);

    // Outside the bedroom the same full meter leaves the state alone.
    home.ShowRoom(Rooms::LivingRoom);
    home.pet->Play("018_5_spava");
    h.Frames(1);
    EXPECT_EQ(home.PetState(), "018_5_spava");
}

}  // namespace
