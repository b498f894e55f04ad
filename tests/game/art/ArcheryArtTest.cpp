// The archery game's own sounds are short, audible and clean at their ends; its pictures paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RecordingPainter.h"
#include "game/art/ArcheryArt.h"
#include "game/art/ArcherySounds.h"

namespace {

// Checks three named sounds against limits on length and loudness. The peak must be clearly
// audible yet stay below full scale at 1.0, and the last sample must be close to zero, because a
// sound cut off at a higher level ends in an audible click.
TEST(ArcherySounds, EachIsShortAudibleAndEndsInSilence) {
    for (const char* name : {"stringRelease", "arrowSwoosh", "targetHit"}) {
        SCOPED_TRACE(name);
        eng::ClipPtr clip = art::ArcherySound(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.04);
        EXPECT_LT(clip->length(), 0.6);
        float peak = 0.0f;
        for (float v : clip->data())
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.8f);
        EXPECT_LT(std::fabs(clip->data().back()), 0.01f);
        // Made once, then shared.
        EXPECT_EQ(art::ArcherySound(name), clip);
    }
    // An unknown name gives null, so callers have to check the result.
    EXPECT_EQ(art::ArcherySound("fanfare"), nullptr);
}

TEST(ArcheryArt, EveryPicturePaintsSomething) {
    const art::TargetRing rings[] = {{-0.5f, 0.3f, 50}, {-1.4f, 1.4f, 10}};
    const eng::PicturePtr pictures[] = {art::BowPicture(),        art::ArrowShaftPicture(),
                                        art::ArrowHeadPicture(),  art::TargetPicture(rings, 2),
                                        art::TargetPostPicture(), art::CloudPicture(0),
                                        art::CloudPicture(1),     art::HillsPicture()};
    for (const eng::PicturePtr& p : pictures) {
        ASSERT_NE(p, nullptr);
        // A fresh painter for each picture, so commands from an earlier one cannot make an empty
        // picture pass.
        eng::RecordingPainter painter;
        p->draw(painter);
        EXPECT_GT(painter.commands().size(), 3u) << p->name;
    }
}

}  // namespace
