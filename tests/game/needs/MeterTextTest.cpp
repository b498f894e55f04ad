// The percentage label of a meter: the value clamped to 0..100, no decimals, then " %".
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/needs/EatManager.h"

namespace {

// Checks the label's text against a table of values, then lets a meter with neither label nor
// slider count down. The table runs no frames: it writes value and calls SetPercentageText
// directly, so only the formatting is measured.
struct TextCase {
    float value;
    const char* shown;
};

TEST(MeterText, ShowsTheClampedWholeValueFollowedByBlankAndPercent) {
    // Clamping and rounding both show: 99.5 rounds up to 100, 100.5 is cut to it, and -0.5 must
    // not appear as a negative zero.
    const TextCase cases[] = {{60.0f, "60 %"},   {19.6f, "20 %"},   {19.4f, "19 %"},
                              {0.0f, "0 %"},     {-0.5f, "0 %"},    {-30.0f, "0 %"},
                              {100.5f, "100 %"}, {250.0f, "100 %"}, {99.5f, "100 %"}};
    eng::testing::Harness h;
    eng::GameObject& o = h.scene().CreateObject("Meter");
    EatManager& meter = o.AddComponent<EatManager>();
    meter.percentageText = &h.scene().CreateObject("Label").AddComponent<eng::Text>();
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.value);
        meter.value = c.value;
        meter.SetPercentageText();
        EXPECT_EQ(meter.percentageText->text, c.shown);
    }
}

TEST(MeterText, AMeterWithoutItsLabelOrSliderStillCounts) {
    eng::testing::Harness h;
    EatManager& meter = h.scene().CreateObject("Meter").AddComponent<EatManager>();
    meter.value = 3.0f;
    meter.decSpeed = 1.0f;
    meter.DecEatValue();
    // The extra 0.05 s puts the check clearly past the second point: 3 - 1 - 1 = 1.
    h.Seconds(2.05);  // a point after one second and after two
    EXPECT_FLOAT_EQ(meter.value, 1.0f);
}

}  // namespace
