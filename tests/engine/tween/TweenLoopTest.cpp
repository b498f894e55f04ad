// Loops (restart and yoyo, counted and endless) and punches.
#include "TweenTestParts.h"

namespace tweentest {
namespace {

// The way out and the way back count as one loop each, so two loops end at the start value and
// OnComplete runs once, after both. At 1.25 s the way back is a quarter done: 2 - 0.25 = 1.75.
TEST_F(TweenTest, YoyoGoesThereAndBack) {
    int completed = 0;
    tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0)
        .SetEase(eng::Ease::Linear)
        .SetLoops(2, eng::LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    Run(0.5);
    ExpectVec(Scale(), glm::vec3(1.5f));
    Run(0.75);  // a quarter into the way back
    ExpectVec(Scale(), glm::vec3(1.75f));
    Run(1.0);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0)
        .SetEase(eng::Ease::InQuad)
        .SetLoops(2, eng::LoopType::Yoyo);
    // The way back runs the eased curve in reverse: a quarter into it the share is InQuad(0.75) =
    // 0.5625, so the scale is 1.5625. Easing the way back afresh would give 2 - 0.0625 = 1.9375.
    Run(1.25);  // back at share InQuad(0.75)
    ExpectVec(Scale(), glm::vec3(1.5625f));
}

// Without a loop type the loops restart. At 1.25 s the second loop is a quarter done, at 2.75 s
// the third is three quarters done. The last run goes past the end at 3 s, where the scale must
// stay at the target and not jump back to the start.
TEST_F(TweenTest, RestartLoopsRunFromTheStartEachTime) {
    int completed = 0;
    tweens.ScaleTo(*object, glm::vec3(2.0f), 1.0)
        .SetEase(eng::Ease::Linear)
        .SetLoops(3)
        .OnComplete([&] { ++completed; });
    Run(1.25);
    ExpectVec(Scale(), glm::vec3(1.25f));
    Run(1.5);
    ExpectVec(Scale(), glm::vec3(1.75f));
    EXPECT_EQ(completed, 0);
    Run(0.5);
    EXPECT_EQ(Scale(), glm::vec3(2.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, OddYoyoEndsAtTheTarget) {
    // Three loops go out, back and out again, so the last one ends at the target after 1.5 s.
    tweens.ScaleTo(*object, glm::vec3(2.0f), 0.5)
        .SetEase(eng::Ease::Linear)
        .SetLoops(3, eng::LoopType::Yoyo);
    Run(2.0);
    EXPECT_EQ(Scale(), glm::vec3(2.0f));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, EndlessYoyoIsStillRunningAfterManyLoops) {
    // The play button's breathing: towards 1.06 over 0.5 s, back and forth for ever.
    bool completed = false;
    eng::TweenHandle h = tweens.ScaleTo(*object, {1.06f, 1.06f, 0.0f}, 0.5)
                             .SetEase(eng::Ease::Linear)
                             .SetLoops(-1, eng::LoopType::Yoyo)
                             .OnComplete([&] { completed = true; });
    // The 401 frames of 0.25 s add up without rounding, so the place within the loop can be
    // checked even after this long. The scale's z runs from 1 towards 0 and is at 0.5 half way.
    Run(100.25);  // 200 loops and a half: on the way out again
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(completed);
    ExpectVec(Scale(), {1.03f, 1.03f, 0.5f});
    Run(0.5);  // half way back
    ExpectVec(Scale(), {1.03f, 1.03f, 0.5f});
    // This makes 101 s, the end of loop 202. An even number of loops brings the scale back to its
    // start.
    Run(0.25);
    ExpectVec(Scale(), {1.0f, 1.0f, 1.0f});
}

TEST_F(TweenTest, BigStepAcrossSeveralLoopsLandsInTheRightLoop) {
    tweens.ScaleTo(*object, glm::vec3(2.0f), 0.1)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
    // A single step has to skip whole loops and still find the direction: three are done, and the
    // fourth goes back from 2 by a quarter, to 1.75. The tolerance is wider as 0.1 and 0.325 have
    // no exact binary form.
    engine.Step(0.325);  // 3.25 loops: a quarter into the fourth, which goes back
    ExpectVec(Scale(), glm::vec3(1.75f), 1e-4f);
}

TEST_F(TweenTest, PunchScaleShakesAndReturnsToTheStart) {
    object->transform.localScale = {1.0f, 1.0f, 1.0f};
    const glm::vec3 punch{0.06f, 0.06f, 0.0f};
    tweens.PunchScale(*object, punch, 1.7).SetEase(eng::Ease::Linear);
    float highest = 1.0f;
    float lowest = 1.0f;
    // A hundred frames make about 1.67 s, just short of the 1.7 s of the punch, so it is still
    // running throughout this loop. The punch has no z part, so z must stay exactly 1.
    for (int i = 0; i < 100; ++i) {
        engine.Step(1.0 / 60.0);
        highest = std::max(highest, Scale().x);
        lowest = std::min(lowest, Scale().x);
        EXPECT_EQ(Scale().z, 1.0f);
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LE(highest, 1.06f + 1e-6f);
    EXPECT_LT(lowest, 0.98f);
    // Once the time is over the start value must be back exactly, without a remainder of the last
    // swing.
    Run(2.0);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, PunchPositionWithBounceEaseEndsWhereItStarted) {
    object->transform.localPosition = {0.0f, 3.0f, 0.0f};
    tweens.PunchPosition(*object, {0.4f, 0.0f, 0.0f}, 0.6).SetEase(eng::Ease::InOutBounce);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.0 / 60.0);
        // The shake passes through its start as it swings, so one frame off zero is enough; asking
        // for it in each frame would be wrong.
        moved = moved || object->transform.localPosition.x != 0.0f;
        EXPECT_EQ(object->transform.localPosition.y, 3.0f);
    }
    EXPECT_TRUE(moved);
    // The 30 frames cover 0.5 s of the 0.6 s, so the punch ends in this run.
    Run(0.5);
    EXPECT_EQ(object->transform.localPosition, glm::vec3(0.0f, 3.0f, 0.0f));
}

}  // namespace
}  // namespace tweentest
