// The frame as pixels: the small scene of PlatformTestParts drawn at known places.
#include <gtest/gtest.h>

#include "PlatformTestParts.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/ui/PointerEvents.h"

using eng::Color;
using platformtest::Near;

namespace {

struct Drawn : ::testing::Test {
    platformtest::DrawScene s;
    eng::platform::FrameRenderer frame;
    void Render(int w = 540, int h = 960) {
        s.Step();
        frame.Render(s.engine, w, h);
    }
    Color At(int x, int y) const { return frame.PixelAt(x, y); }
    // How many pixels of a box are close to a colour.
    int CountNear(int x0, int y0, int x1, int y1, const Color& c, float tol = 0.1f) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Near(At(x, y), c, tol)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(Drawn, ShapeBackgroundAndButtonWhereExpected) {
    Render();
    EXPECT_TRUE(Near(At(5, 5), platformtest::kBackground));
    EXPECT_TRUE(Near(At(270, 480), platformtest::kSquare));
    // The square is 108 px wide around the centre: 216..324.
    EXPECT_TRUE(Near(At(218, 428), platformtest::kSquare));
    EXPECT_TRUE(Near(At(212, 480), platformtest::kBackground));
    EXPECT_TRUE(Near(At(328, 480), platformtest::kBackground));
    // The button: 200 x 80 px, 50 px above the bottom: x 170..370, y 830..910.
    EXPECT_TRUE(Near(At(175, 835), platformtest::kButton));
    EXPECT_TRUE(Near(At(165, 870), platformtest::kBackground));
    EXPECT_TRUE(Near(At(270, 915), platformtest::kBackground));
}

TEST_F(Drawn, TextsAreDrawnInTheirRectangles) {
    Render();
    // "Play" in white on the button, "Hello" in black under the top edge; not elsewhere.
    EXPECT_GT(CountNear(170, 830, 370, 910, Color::White()), 50);
    EXPECT_EQ(CountNear(0, 200, 540, 400, Color::White()), 0);
    EXPECT_GT(CountNear(0, 20, 540, 120, Color::Black()), 500);
    EXPECT_EQ(CountNear(0, 140, 540, 400, Color::Black()), 0);
}

TEST_F(Drawn, ThePictureKeepsItsProportionAtAnyWindowSize) {
    Render(1080, 960);  // twice as wide as the picture's shape allows: black bars at the sides
    EXPECT_EQ(frame.letterbox().viewport.x, 270);
    EXPECT_TRUE(Near(At(100, 480), Color::Black()));
    EXPECT_TRUE(Near(At(1000, 480), Color::Black()));
    EXPECT_TRUE(Near(At(540, 480), platformtest::kSquare));
    EXPECT_TRUE(Near(At(280, 10), platformtest::kBackground));

    frame.Render(s.engine, 1080, 1920);  // HiDPI: everything twice as large
    EXPECT_TRUE(Near(frame.PixelAt(540, 960), platformtest::kSquare));
    EXPECT_TRUE(Near(frame.PixelAt(436, 860), platformtest::kSquare));
    EXPECT_TRUE(Near(frame.PixelAt(424, 960), platformtest::kBackground));
}

TEST_F(Drawn, PressedAndDisabledButtonsLookDifferent) {
    Render();
    const Color normal = At(180, 840);
    EXPECT_TRUE(Near(normal, platformtest::kButton));

    eng::PointerEvent e;
    s.button->OnUiPointerEnter(e);
    s.button->OnUiPointerDown(e);
    Render();
    const Color pressed = platformtest::kButton * s.button->colors.pressed;
    EXPECT_TRUE(Near(At(180, 840), pressed.WithAlpha(1.0f)));

    s.button->OnUiPointerUp(e);
    s.button->SetInteractable(false);
    Render();
    // Disabled: the tint halves the alpha, so the grey background shows through.
    const Color tint = s.button->colors.disabled;
    const Color b = platformtest::kButton;
    const Color g = platformtest::kBackground;
    const auto mix = [&](float c, float bg) { return c * tint.r * tint.a + bg * (1 - tint.a); };
    EXPECT_TRUE(Near(At(180, 840), Color(mix(b.r, g.r), mix(b.g, g.g), mix(b.b, g.b))));
}

TEST_F(Drawn, TintAndAlphaOfARenderer) {
    s.square->color = Color(0.5f, 1.0f, 1.0f, 0.5f);
    Render();
    // Half of a red at half strength over grey.
    const Color got = At(270, 480);
    EXPECT_TRUE(Near(got, Color(0.5f * 0.5f + 0.5f * 0.502f, 0.5f * 0.502f, 0.5f * 0.502f)))
        << got.ToHex();
}

TEST_F(Drawn, HiddenRenderersAndInactiveObjectsAreNotDrawn) {
    s.square->SetVisible(false);
    s.title->gameObject().SetActive(false);
    Render();
    EXPECT_TRUE(Near(At(270, 480), platformtest::kBackground));
    EXPECT_EQ(CountNear(0, 20, 540, 120, Color::Black()), 0);
}
