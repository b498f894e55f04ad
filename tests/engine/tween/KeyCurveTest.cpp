// The keyed curve: values at and between keys, before and after them, unsorted keys and the
// curve without keys.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/KeyCurve.h"

namespace {

TEST(KeyCurve, FollowsItsKeysAndHoldsTheEndsOutside) {
    const eng::KeyCurve curve({{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 4.0f}}, eng::Ease::Linear);
    struct Case {
        float t;
        float value;
    };
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 2.5f}, Case{1.0f, 10.0f},
                         Case{1.5f, 7.0f}, Case{2.0f, 4.0f}, Case{9.0f, 4.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << "t " << c.t;
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 0.0f);
}

TEST(KeyCurve, EasesBetweenKeysAndIsZeroWithoutKeys) {
    const eng::KeyCurve smooth({{0.0f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // slow out of the first key
    EXPECT_GT(smooth.Evaluate(0.9f), 0.9f);  // and slow into the last
    EXPECT_FLOAT_EQ(eng::KeyCurve::Line(2.0f, 4.0f).Evaluate(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(eng::KeyCurve().Evaluate(0.3f), 0.0f);
    // Two keys at one time: the later one holds from there.
    const eng::KeyCurve step({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}},
                             eng::Ease::Linear);
    EXPECT_FLOAT_EQ(step.Evaluate(0.25f), 0.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(0.75f), 1.0f);
}

}  // namespace
