// The customisation modes' sounds: short, distinct, peaking near -2 dB and silent at both ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/scenes/CustomisationSounds.h"

namespace {

// Checks the samples themselves, so no audio device has to play them.
TEST(CustomisationSounds, AreShortDistinctAndClickFree) {
    const eng::ClipPtr clips[] = {CustomisationSounds::Select(), CustomisationSounds::Bought(),
                                  CustomisationSounds::CannotBuy(), CustomisationSounds::Next()};
    std::set<std::string> names;
    std::set<std::int64_t> lengths;
    for (const eng::ClipPtr& clip : clips) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        names.insert(clip->name());
        lengths.insert(clip->samples());
        EXPECT_GT(clip->length(), 0.03);
        EXPECT_LT(clip->length(), 0.6);
        float peak = 0.0f;
        for (float v : clip->data())
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.7f);
        // 20 * log10(0.8) is about -1.9 dB, and the lower bound of 0.7 about -3.1 dB.
        EXPECT_LE(peak, 0.8f);  // about -2 dB
        // A clip that starts or stops far from zero makes the output jump, which is heard as a
        // click.
        EXPECT_LT(std::abs(clip->data().front()), 0.01f);
        EXPECT_LT(std::abs(clip->data().back()), 0.01f);
    }
    // Sets drop duplicates, so four names and four lengths mean that no two clips share either.
    EXPECT_EQ(names, (std::set<std::string>{"Select", "ImaPare", "NemaPare", "Next"}));
    EXPECT_EQ(lengths.size(), 4u);
    // Made once and shared.
    EXPECT_EQ(CustomisationSounds::Bought(), CustomisationSounds::Bought());
}

}  // namespace
