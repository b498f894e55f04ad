#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

using eng::platform::Letterbox;
using eng::platform::PixelRect;

struct FitCase {
    int dw, dh, lw, lh;
    PixelRect viewport;
    float scale;
};

TEST(Letterbox, FitsThePictureCentredInAnyWindow) {
    const FitCase cases[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}, 1.0f},      // exact
        {1080, 1920, 540, 960, {0, 0, 1080, 1920}, 2.0f},  // HiDPI, same shape
        {1000, 960, 540, 960, {230, 0, 540, 960}, 1.0f},   // too wide: bars left and right
        {540, 1200, 540, 960, {0, 120, 540, 960}, 1.0f},   // too tall: bars top and bottom
        {270, 960, 540, 960, {0, 240, 270, 480}, 0.5f},    // narrow: smaller picture
        {1920, 1080, 960, 540, {0, 0, 1920, 1080}, 2.0f},  // landscape
        {960, 960, 960, 540, {0, 210, 960, 540}, 1.0f},    // landscape in a square
    };
    for (const FitCase& c : cases) {
        const Letterbox box = Letterbox::Fit(c.dw, c.dh, c.lw, c.lh);
        EXPECT_EQ(box.viewport, c.viewport) << c.dw << "x" << c.dh;
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.dw << "x" << c.dh;
    }
}

struct MapCase {
    glm::vec2 drawable;
    glm::vec2 screen;
    bool inside;
};

TEST(Letterbox, MapsWindowPixelsToTheGamesScreen) {
    // A 1000 x 960 window: the 540 x 960 picture sits from x = 230 to 770.
    const Letterbox box = Letterbox::Fit(1000, 960, 540, 960);
    const MapCase cases[] = {
        {{230, 0}, {0, 960}, true},      // top-left of the picture is the screen's top-left
        {{500, 480}, {270, 480}, true},  // centre
        {{769, 959}, {539, 1}, true},    // bottom-right pixel
        {{100, 480}, {0, 480}, false},   // left bar: clamped to the edge
        {{900, 1000}, {540, 0}, false},  // right bar, below: clamped to the corner
    };
    for (const MapCase& c : cases) {
        const glm::vec2 s = box.ToScreen(c.drawable);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.drawable.x << "," << c.drawable.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.drawable.x << "," << c.drawable.y;
        EXPECT_EQ(box.Contains(c.drawable), c.inside) << c.drawable.x << "," << c.drawable.y;
    }
}

TEST(Letterbox, ScreenToDrawableIsTheInverse) {
    const Letterbox box = Letterbox::Fit(1600, 1200, 540, 960);
    for (glm::vec2 s : {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(123.5f, 777.25f)}) {
        const glm::vec2 back = box.ToScreen(box.ToDrawable(s));
        EXPECT_NEAR(back.x, s.x, 1e-3);
        EXPECT_NEAR(back.y, s.y, 1e-3);
    }
    EXPECT_EQ(box.viewport.h, 1200);  // the height fits; the width is 1200 * 9 / 16
    EXPECT_EQ(box.viewport.w, 675);
}
