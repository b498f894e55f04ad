// The easing curves and the punch shake.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

// The checks at the ends run over this list, so a curve that is not entered here by hand is not
// covered by them.
const Ease kAll[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                     Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                     Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                     Ease::InOutBack, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_EQ(eng::Evaluate(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(eng::Evaluate(e, 1.0f), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(eng::Evaluate(e, -0.5f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(eng::Evaluate(e, 1.5f), 1.0f) << static_cast<int>(e);
        // Close to the ends the curves are continuous.
        EXPECT_NEAR(eng::Evaluate(e, 0.001f), 0.0f, 0.01f) << static_cast<int>(e);
        EXPECT_NEAR(eng::Evaluate(e, 0.999f), 1.0f, 0.01f) << static_cast<int>(e);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, KnownPoints) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::OutSine, 1.0f / 3.0f, 0.5f},
        EaseCase{Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        EaseCase{Ease::OutBounce, 2.0f / 2.75f, 1.0f}, EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        EaseCase{Ease::InOutBounce, 0.25f, (1.0f - 0.765625f) / 2.0f}));

TEST(EaseTest, OutBackOvershootsAndInBackDipsBelowZero) {
    float highest = 0.0f;
    float lowest = 0.0f;
    // The ends are left out, as both curves are exactly 0 or 1 there and could not show an
    // overshoot.
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, eng::Evaluate(Ease::OutBack, i / 100.0f));
        lowest = std::min(lowest, eng::Evaluate(Ease::InBack, i / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
}

TEST(EaseTest, PunchStartsAndEndsAtRestAndSwingsTowardsThePunchFirst) {
    EXPECT_EQ(eng::PunchOffset(0.0f, 10, 1.0f), 0.0f);
    EXPECT_EQ(eng::PunchOffset(1.0f, 10, 1.0f), 0.0f);
    // The sample at 0.02 lies early in the first swing, so its sign tells which way the shake sets
    // out.
    EXPECT_GT(eng::PunchOffset(0.02f, 10, 1.0f), 0.0f);
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 1; i < 1000; ++i) {
        const float v = eng::PunchOffset(i / 1000.0f, 10, 1.0f);
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
    }
    // An offset of 1 is the full punch, which the shake may reach but not exceed.
    EXPECT_LE(highest, 1.0f);
    EXPECT_GT(highest, 0.9f);
    EXPECT_LT(lowest, -0.5f);  // full elasticity swings well past the start
}

TEST(EaseTest, PunchWithoutElasticityNeverPassesTheStart) {
    for (int i = 0; i <= 1000; ++i)
        EXPECT_GE(eng::PunchOffset(i / 1000.0f, 10, 0.0f), 0.0f);
}

TEST(EaseTest, PunchDiesDown) {
    // The largest swing in the last fifth is much smaller than the first.
    float late = 0.0f;
    // Swings go to both sides, so the size is compared without its sign; the test above finds a
    // first swing of more than 0.9.
    for (int i = 800; i < 1000; ++i)
        late = std::max(late, std::abs(eng::PunchOffset(i / 1000.0f, 10, 1.0f)));
    EXPECT_LT(late, 0.25f);
}

}  // namespace
