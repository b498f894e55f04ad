// The falling and rising sequences of the meters: one point per interval, the stop at 0, the
// step bound of a rise and its restart by a new feeding, experience per point gained.
#include <gtest/gtest.h>

#include "NeedsHome.h"

namespace {

using needs_test::NeedsHome;

class MeterSequences : public ::testing::Test {
  protected:
    eng::testing::Harness h;
    NeedsHome home{h};
};

struct FallCase {
    float stored;
    float stopsAt;
};

TEST_F(MeterSequences, AFallStopsForGoodAtTheFirstValueAtOrBelowZero) {
    // Resumed at its save: the fall takes one point per second, the first a second after start;
    // a fraction of a point empties the meter, never below 0.
    const FallCase cases[] = {{2.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}};
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::testing::Harness fresh;
        NeedsHome one{fresh};
        one.BuildSaved(90.0f, c.stored, 90.0f, 90.0f);
        one.eat->decSpeed = 1.0f;
        fresh.Frames(1);
        fresh.Seconds(3.0);
        EXPECT_FLOAT_EQ(one.eat->value, c.stopsAt);
        EXPECT_FALSE(one.eat->decValueCoroutineIsRunning);
        EXPECT_EQ(one.eat->percentageText->text, "0 %");
        fresh.Seconds(5.0);
        EXPECT_FLOAT_EQ(one.eat->value, c.stopsAt);
    }
}

TEST_F(MeterSequences, AFeedingRestartsAStoppedFall) {
    home.BuildSaved(90.0f, 1.0f, 90.0f, 90.0f);
    home.eat->decSpeed = 1.0f;
    h.Frames(1);
    h.Seconds(2.0);
    ASSERT_FALSE(home.eat->decValueCoroutineIsRunning);

    home.eat->IncEatValue(3);
    EXPECT_TRUE(home.eat->decValueCoroutineIsRunning);
    h.Seconds(10.0);  // four points up at 0.5 s, one per second down
    EXPECT_FLOAT_EQ(home.eat->value, 0.0f);
    EXPECT_FALSE(home.eat->decValueCoroutineIsRunning);
}

struct Checkpoint {
    double seconds;  // since the feeding
    float value;
};

TEST_F(MeterSequences, AFeedingOfTwentyAddsTwentyOnePointsOneStepAtATime) {
    home.BuildSaved(90.0f, 50.0f, 90.0f, 90.0f);
    home.eat->decSpeed = 1.0e6f;
    h.Frames(1);
    ASSERT_FLOAT_EQ(home.eat->value, 50.0f);  // the fall waits a whole interval first
    const float xpBefore = home.StoredXp();

    home.eat->IncEatValue(20);
    const Checkpoint checkpoints[] = {{0.0, 51.0f}, {2.25, 55.0f}, {10.25, 71.0f}, {12.0, 71.0f}};
    double elapsed = 0.0;
    for (const Checkpoint& c : checkpoints) {
        SCOPED_TRACE(c.seconds);
        if (c.seconds > elapsed) h.Seconds(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_FLOAT_EQ(home.eat->value, c.value);
    }
    EXPECT_FALSE(home.eat->incValueCoroutineIsRunning);
    EXPECT_FLOAT_EQ(home.eat->incValue, 0.0f);  // the hunger rise puts its bound back
    EXPECT_FLOAT_EQ(home.StoredXp() - xpBefore, 21.0f);
    EXPECT_FLOAT_EQ(home.eat->slid->value(), 71.0f);
    EXPECT_EQ(home.eat->percentageText->text, "71 %");
}

TEST_F(MeterSequences, ASecondFeedingDuringARiseAddsToTheBoundAndRestartsTheCount) {
    home.BuildSaved(90.0f, 10.0f, 90.0f, 90.0f);
    home.eat->decSpeed = 1.0e6f;
    h.Frames(1);
    home.eat->IncEatValue(20);
    h.Seconds(2.25);
    ASSERT_FLOAT_EQ(home.eat->value, 15.0f);  // five steps made

    home.eat->IncEatValue(10);
    EXPECT_FLOAT_EQ(home.eat->incValue, 30.0f);
    EXPECT_FLOAT_EQ(home.eat->value, 16.0f);  // the new rise steps at once
    h.Seconds(30 * 0.5 + 0.25);
    EXPECT_FLOAT_EQ(home.eat->value, 46.0f);  // 31 steps in all
    h.Seconds(5.0);
    EXPECT_FLOAT_EQ(home.eat->value, 46.0f);
    EXPECT_EQ(home.RunningSequences(home.eat), 1);  // only the waiting fall
}

TEST_F(MeterSequences, ARiseFromAFractionMayEndJustAboveAHundred) {
    home.BuildSaved(90.0f, 90.0f, 90.0f, 90.0f);
    home.eat->decSpeed = 1.0e6f;
    h.Frames(1);
    home.eat->value = 99.5f;
    const float xpBefore = home.StoredXp();

    home.eat->IncEatValue(5);
    h.Seconds(3.0);
    EXPECT_FLOAT_EQ(home.eat->value, 100.5f);
    EXPECT_EQ(home.eat->percentageText->text, "100 %");
    EXPECT_FLOAT_EQ(home.eat->slid->value(), 100.0f);
    EXPECT_FLOAT_EQ(home.StoredXp() - xpBefore, 1.0f);
    EXPECT_FALSE(home.eat->incValueCoroutineIsRunning);
}

TEST_F(MeterSequences, HappinessRisesOnlyWhenNoRiseRunsAndFlushesEveryStep) {
    home.BuildSaved(49.0f, 90.0f, 90.0f, 90.0f);
    for (NeedMeter* m : home.Meters())
        m->decSpeed = 1.0e6f;
    home.play->incValue = 2.0f;
    h.Frames(1);
    ASSERT_FLOAT_EQ(home.play->value, 49.0f);

    const int flushesBefore = h.store().flushCount();
    home.play->IncPlayValue();
    home.play->IncPlayValue();  // a rise runs: nothing new
    EXPECT_FLOAT_EQ(home.play->value, 50.0f);
    h.Seconds(2.0);
    EXPECT_FLOAT_EQ(home.play->value, 52.0f);  // incValue 2: three points
    EXPECT_EQ(h.store().flushCount() - flushesBefore, 3);

    // The hunger meter rises without flushing.
    const int flushesBeforeEat = h.store().flushCount();
    home.eat->IncEatValue(2);
    h.Seconds(2.0);
    EXPECT_EQ(h.store().flushCount(), flushesBeforeEat);
}

TEST_F(MeterSequences, HappinessClearsTheMiniGameBonusWhenItStarts) {
    home.BuildSaved(50.0f, 90.0f, 90.0f, 90.0f);
    h.store().SetFloat("valuePlay", 7.0f);
    h.Frames(1);
    EXPECT_FLOAT_EQ(home.play->addHapienesGame, 0.0f);
    EXPECT_FLOAT_EQ(h.store().GetFloat("valuePlay", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(home.play->value, 50.0f);  // the bonus does not reach the meter here
}

}  // namespace
