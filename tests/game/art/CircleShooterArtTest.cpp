// The circle shooter's pictures stay inside their 100-unit boxes, each with its own name (the
// cache tells pictures apart by name), and the shot's pop is short, audible and clean.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/art/CircleShooterArt.h"
#include "tests/game/art/ArtTestKit.h"

namespace {

// Checks the pictures as one set, since the last rule, that no two share a name, needs them
// together.
TEST(CircleShooterArt, EveryPictureDrawsInsideItsBoxUnderItsOwnName) {
    const eng::PicturePtr pictures[] = {art::ShooterWheelPicture(), art::ShooterPocketPicture(),
                                        art::ShooterSpikePicture(), art::ShooterBallPicture(),
                                        art::ShooterLauncherPicture()};
    std::set<std::string> names;
    for (const eng::PicturePtr& picture : pictures) {
        ASSERT_NE(picture, nullptr);
        SCOPED_TRACE(picture->name);
        names.insert(picture->name);
        const arttest::Recording r = arttest::Record(*picture);
        // Fills and strokes are added up, so a picture made of outlines alone passes too.
        EXPECT_GE(r.fills + r.strokes, 3);
        EXPECT_EQ(r.texts, 0);
        EXPECT_EQ(r.openSaves, 0);
        ASSERT_TRUE(r.bounds.has_value());
        // Two units of slack are allowed past each edge: a right edge at 101.5 passes, one at
        // 102.5 fails.
        EXPECT_GE(r.bounds->x, -2.0f);
        EXPECT_GE(r.bounds->y, -2.0f);
        EXPECT_LE(r.bounds->x + r.bounds->width, 102.0f);
        EXPECT_LE(r.bounds->y + r.bounds->height, 102.0f);
    }
    // The set drops repeats, so two pictures with one name would leave it smaller than the array.
    EXPECT_EQ(names.size(), std::size(pictures));
}

TEST(CircleShooterArt, TheShotPopsShortAudibleAndClean) {
    const eng::ClipPtr clip = art::ShooterShotSound();
    ASSERT_NE(clip, nullptr);
    // Compares addresses, so a second call has to hand back the very same clip.
    EXPECT_EQ(clip, art::ShooterShotSound());  // made once
    EXPECT_GE(clip->length(), 0.05);
    EXPECT_LE(clip->length(), 0.2);
    float peak = 0;
    for (float v : clip->data())
        peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.5f);
    // The small margin only absorbs float rounding around 0.7.
    EXPECT_LE(peak, 0.7f + 1e-4f);
    // A wave that starts or stops far from zero is heard as a click, so both ends have to sit near
    // silence.
    EXPECT_NEAR(clip->data().front(), 0.0f, 1e-3f);
    EXPECT_NEAR(clip->data().back(), 0.0f, 0.02f);
}

}  // namespace
