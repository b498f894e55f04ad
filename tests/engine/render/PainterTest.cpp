/*
 * Draws shapes into a recording painter and checks the bounds, paints and texts it noted instead
 * of comparing pixels. A stored picture is replayed into the same recorder to test its scaling.
 * The rest covers colour conversions and the distance from a ray to a box.
 */
#include <gtest/gtest.h>

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/VectorPicture.h"

namespace {

using eng::RecordingPainter;

void ExpectRect(const eng::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(PainterTest, ShapesPaintWhereTheTransformPutsThem) {
    RecordingPainter p;
    p.Save();
    p.Translate(10, 20);
    p.RoundedRect(0, 0, 30, 10, 4);
    p.Fill(eng::Color::Red());
    p.Restore();
    p.Ellipse(100, 50, 20, 5);  // helpers restore the transform they change
    p.Stroke(eng::Color::Blue(), 2);
    ASSERT_TRUE(p.paintedBounds());
    // The ellipse's outer edge is 100 + 20 + 1 = 121 across and 50 + 5 + 1 = 56 down. It would
    // land 10 further right and 20 lower had Restore not undone the translation.
    ExpectRect(*p.paintedBounds(), 10, 20, 121 - 10, 56 - 20);  // the stroke adds half its width
    EXPECT_EQ(p.fillCount(), 1);
    EXPECT_EQ(p.strokeCount(), 1);
    EXPECT_EQ(p.openSaves(), 0);
    EXPECT_EQ(p.paints(), (std::vector<eng::Color>{eng::Color::Red(), eng::Color::Blue()}));
}

TEST(PainterTest, APreservedPathCanBeFilledAndStroked) {
    RecordingPainter p;
    p.Circle(0, 0, 10);
    p.FillPreserve(eng::Color::White());
    p.Stroke(eng::Color::Black(), 1);
    p.Fill(eng::Color::Red());  // nothing left to fill
    ExpectRect(*p.paintedBounds(), -10.5f, -10.5f, 21, 21);
    // The last Fill is counted although the stroke had already used up the path.
    EXPECT_EQ(p.fillCount(), 2);
}

TEST(PainterTest, PictureIsScaledToTheRasterSize) {
    auto pic = eng::MakePicture("apple", {50, 100}, [](eng::Painter& p) {
        p.Rectangle(0, 0, 50, 100);
        p.Fill(eng::Gradient::Linear({0, 0}, {0, 100},
                                     {{0, eng::Color::Red()}, {1, eng::Color::Green()}}));
        p.Text("7", 25, 50, 20, eng::Color::White());
    });
    RecordingPainter p;
    pic->PaintInto(p, 200, 200);
    ExpectRect(*p.paintedBounds(), 0, 0, 200, 200);
    ASSERT_EQ(p.texts().size(), 1u);
    EXPECT_EQ(p.texts()[0].text, "7");
    // The scale is 200 / 50 = 4 across and 200 / 100 = 2 down, so (25, 50) becomes (100, 100).
    EXPECT_EQ(p.texts()[0].at, glm::vec2(100, 100));
    EXPECT_EQ(pic->CacheKey(200, 200), "apple@200x200");
    EXPECT_EQ(p.openSaves(), 0);
}

TEST(PainterTest, DefaultTextMeasureCountsLettersNotBytes) {
    RecordingPainter p;
    // The accented letters take two bytes each in UTF-8, so a byte count would make the second
    // text twice as wide.
    EXPECT_FLOAT_EQ(p.MeasureText("ab", 10, false).x, p.MeasureText("čž", 10, false).x);
    EXPECT_GT(p.MeasureText("abc", 10, false).x, p.MeasureText("ab", 10, false).x);
}

TEST(ColorTest, HexBytesAndHsv) {
    EXPECT_EQ(eng::Color::FromHex(0xFF0000), eng::Color::Red());
    EXPECT_EQ(eng::Color::FromHex(0x00FF00, 0.0f).ToHex(), "#00FF0000");
    EXPECT_EQ(eng::Color::FromBytes(0, 0, 255), eng::Color::Blue());
    EXPECT_EQ(eng::Color::FromHsv(240, 1, 1).ToHex(), "#0000FFFF");
    // A factor above 1 is clamped, so the result stops at the end colour.
    EXPECT_EQ(eng::Lerp(eng::Color::Black(), eng::Color::White(), 2.0f), eng::Color::White());
    EXPECT_EQ((eng::Color(1, 0.5f, 1, 1) * eng::Color(0.5f, 1, 0, 0.5f)),
              eng::Color(0.5f, 0.5f, 0, 0.5f));
}

TEST(BoundsTest, RayHitsTheNearFace) {
    // The second value is half the size: the box spans z from 9 to 11, which puts the near face at
    // 9.
    eng::Bounds b{{0, 0, 10}, {1, 1, 1}};
    auto d = b.IntersectRay({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(*d, 9.0f);
    EXPECT_FALSE(b.IntersectRay({{0, 0, 0}, {0, 0, -1}}));
    EXPECT_FALSE(b.IntersectRay({{5, 0, 0}, {0, 0, 1}}));
    // A ray that starts inside the box hits at distance 0, not at the face where it leaves.
    EXPECT_FLOAT_EQ(*b.IntersectRay({{0, 0, 10}, {1, 0, 0}}), 0.0f);
}

}  // namespace
