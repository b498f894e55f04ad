/*
 * Checks how the layout turns anchors, pivots and sizes into rectangles in screen pixels, with y
 * growing upwards. The screen gives a size in pixels, the canvas derives its scale from it, and
 * each UiRect places itself within its parent and reports the result through ScreenRect. Several
 * tests read a rectangle, change the screen, parent, transform or scale, and read again without a
 * layout call between, so an outdated result shows up. The screen size is static and outlives a
 * single engine, so a test that changes it must not rely on what another one left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestParts.h"

namespace {

using eng::Rect;
using eng::UiRect;

void ExpectRect(const Rect& r, const Rect& want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

TEST(CanvasScaleTest, ScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int w, h;
        glm::vec2 reference;
        float match;
        float scale;
    };
    // The last three cases share one screen: its width is 1000/1080, about 0.926, of the reference
    // and its height 960/1920 = 0.5. A match of 0 takes the first, 1 takes the second, and 0.5
    // takes the square root of their product, about 0.68, not their plain average of 0.713.
    const Case cases[] = {
        {540, 960, {1080, 1920}, 0.5f, 0.5f},
        {1080, 1920, {1080, 1920}, 0.5f, 1.0f},
        {960, 540, {1920, 1080}, 0.5f, 0.5f},
        {1000, 960, {1080, 1920}, 0.0f, 1000.0f / 1080.0f},  // follows the width
        {1000, 960, {1080, 1920}, 1.0f, 0.5f},               // follows the height
        {1000, 960, {1080, 1920}, 0.5f, std::sqrt(1000.0f / 1080.0f * 0.5f)},
    };
    eng::Engine engine;
    for (const Case& c : cases) {
        eng::Screen::SetSize(c.w, c.h);
        eng::Canvas& canvas = engine.scene().CreateObject("c").AddComponent<eng::Canvas>();
        canvas.referenceResolution = c.reference;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f)
            << c.w << "x" << c.h << " match " << c.match;
        // The canvas size is in canvas units, pixels divided by the scale: 540 pixels at 0.5 are
        // 1080 units.
        EXPECT_NEAR(canvas.size().x, c.w / c.scale, 1e-2f);
    }
    // This test does not use the fixture, so it puts the static screen size back itself.
    eng::Screen::Reset();
}

class CanvasTest : public uitest::UiFixture {};

TEST_F(CanvasTest, RectanglesFollowAnchorsPivotAndSize) {
    eng::Screen::SetSize(540, 960);  // canvas scale 0.5: the canvas is 1080x1920 units
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect screen;
    };
    // Positions and sizes are in canvas units, the expected rectangles in pixels, so the results
    // are halved. In the first case the box runs from 440 to 640 and from 910 to 1010 units, which
    // gives 220, 455, 100 and 50. Where the anchors lie apart, sizeDelta is added to the distance
    // between them: the stretched case is 1080 - 100 = 980 units wide, or 490 pixels.
    const Case cases[] = {
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {220, 455, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 100}, {485, 900, 50, 50}},    // top-right
        {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}, {25, 50, 490, 860}},  // stretched
        {{0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 150}, {0, 15, 540, 75}},         // bottom bar
        {{0, .5f}, {0, .5f}, {0, .5f}, {40, 0}, {60, 60}, {20, 465, 30, 30}},    // left middle
    };
    for (const Case& c : cases) {
        eng::GameObject& o = eng::CreateUiObject(engine.scene(), "o", canvas);
        UiRect& r = *o.GetComponent<UiRect>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.sizeDelta = c.sizeDelta;
        // The position is set last because it places the transform at once, and that place depends
        // on the anchors.
        r.SetAnchoredPosition(c.position);
        SCOPED_TRACE(testing::Message() << "anchors " << c.anchorMin.x << "," << c.anchorMin.y
                                        << " " << c.anchorMax.x << "," << c.anchorMax.y);
        ExpectRect(r.ScreenRect(), c.screen);
    }
}

TEST_F(CanvasTest, ChildrenAreAnchoredInTheirParent) {
    eng::GameObject& panel = Box("panel", {540, 960}, {400, 200});
    eng::GameObject& child = eng::CreateUiObject(engine.scene(), "child", &panel);
    UiRect& r = *child.GetComponent<UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {0.5f, 1};
    r.pivot = {0, 0};
    r.sizeDelta = {-20, 0};
    r.SetAnchoredPosition({10, 0});
    // The panel starts at 340, 860. The child's anchors span its left half, 200 wide, and
    // sizeDelta takes 20 off that; with the pivot at the lower left, the position moves the left
    // edge by 10.
    ExpectRect(r.ScreenRect(), {340 + 10, 860, 200 - 20, 200});
}

TEST_F(CanvasTest, WorldPositionIsThePivotInScreenPixels) {
    eng::Screen::SetSize(540, 960);
    eng::GameObject& o = eng::CreateUiObject(engine.scene(), "o", canvas);
    UiRect& r = *o.GetComponent<UiRect>();
    r.anchorMin = r.anchorMax = {1, 0};
    r.SetAnchoredPosition({-100, 200});
    const glm::vec3 world = o.transform.GetPosition();
    // The anchor is the lower right corner, 1080 units across, so the pivot lies at 980, 200
    // units, which is 490, 100 pixels.
    EXPECT_NEAR(world.x, 540 - 50, 1e-3f);
    EXPECT_NEAR(world.y, 100, 1e-3f);
}

TEST_F(CanvasTest, MovingTheTransformMovesTheRectangle) {
    eng::GameObject& o = Box("scratch", {540, 960}, {100, 100});
    UiRect& r = *o.GetComponent<UiRect>();
    const Rect before = r.ScreenRect();
    o.transform.localPosition += glm::vec3(-170, -280, 0);  // as code or a tween would
    const Rect after = r.ScreenRect();
    EXPECT_NEAR(after.x - before.x, -170, 1e-3f);
    EXPECT_NEAR(after.y - before.y, -280, 1e-3f);
    // The anchored position is not a separate copy: it has to follow a transform written directly,
    // or tweens and layout would disagree.
    EXPECT_NEAR(r.anchoredPosition().x, 540 - 170, 1e-3f);
    // And the other way: a new anchored position shows in the transform at once.
    r.SetAnchoredPosition({0, 0});
    // The box is anchored at the lower left, while the transform measures from the canvas's pivot
    // in its middle, so an anchored x of 0 is a local x of -540.
    EXPECT_NEAR(o.transform.localPosition.x, -540, 1e-3f);
}

TEST_F(CanvasTest, AnchoredObjectsStayAnchoredWhenTheScreenTurns) {
    eng::GameObject& o = eng::CreateUiObject(engine.scene(), "corner", canvas);
    UiRect& r = *o.GetComponent<UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};
    r.sizeDelta = {100, 100};
    r.SetAnchoredPosition({0, 0});
    EXPECT_EQ(r.ScreenRect().max(), glm::vec2(1080, 1920));
    // Nothing lays the canvas out between the turn and the next read, so ScreenRect itself has to
    // notice the new screen size.
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(r.ScreenRect().max(), glm::vec2(1920, 1080));
}

TEST_F(CanvasTest, ScaleGrowsTheRectangleAboutItsPivot) {
    eng::GameObject& o = Box("button", {540, 960}, {100, 50});
    o.transform.localScale = {2, 2, 1};
    // The pivot is the centre at 540, 960, so doubling moves each edge away from it: the left from
    // 490 to 440, the bottom from 935 to 910. The point tested next lies only in the grown
    // rectangle.
    ExpectRect(o.GetComponent<UiRect>()->ScreenRect(), {440, 910, 200, 100});
    EXPECT_TRUE(o.GetComponent<UiRect>()->ContainsScreenPoint({445, 915}));
}

TEST_F(CanvasTest, ACopiedPanelLaysOutInsideItsOwnParent) {
    eng::GameObject& left = Box("left", {270, 960}, {400, 400});
    eng::GameObject& right = Box("right", {810, 960}, {400, 400});
    eng::GameObject& row = Box("UIItem", {200, 200}, {100, 100}, &left);
    // Reading the rectangle first makes sure the row is laid out before it is copied, so a place
    // carried over from the original would show in the copy. The left panel starts at 70, 760, and
    // 200 further is 270, 960.
    EXPECT_EQ(row.GetComponent<UiRect>()->ScreenRect().center(), glm::vec2(270, 960));
    eng::GameObject& copy = engine.scene().Instantiate(row, &right);
    // Same anchored place, in the other parent.
    EXPECT_EQ(copy.GetComponent<UiRect>()->ScreenRect().center(), glm::vec2(810, 960));
    // The copied image must refer to the UiRect of its own object, not to that of the row it was
    // copied from.
    EXPECT_EQ(copy.GetComponent<eng::Image>()->rect(), copy.GetComponent<UiRect>());
    EXPECT_EQ(row.GetComponent<UiRect>()->ScreenRect().center(), glm::vec2(270, 960));
}

TEST_F(CanvasTest, ReparentingMovesTheRectangleIntoTheNewParent) {
    eng::GameObject& left = Box("left", {270, 960}, {400, 400});
    eng::GameObject& right = Box("right", {810, 960}, {400, 400});
    eng::GameObject& row = Box("row", {200, 200}, {100, 100}, &left);
    EXPECT_EQ(row.GetComponent<UiRect>()->ScreenRect().center(), glm::vec2(270, 960));
    row.SetParent(&right, false);
    // The anchored position is given again after the move, so the test rests on the new parent
    // alone: the right panel starts at 610, and 200 more is 810.
    row.GetComponent<UiRect>()->SetAnchoredPosition({200, 200});
    EXPECT_EQ(row.GetComponent<UiRect>()->ScreenRect().center(), glm::vec2(810, 960));
}

TEST_F(CanvasTest, SetSizeKeepsTheAnchors) {
    eng::GameObject& o = eng::CreateUiObject(engine.scene(), "bar", canvas);
    UiRect& r = *o.GetComponent<UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.SetSize({500, 40});
    EXPECT_EQ(r.size(), glm::vec2(500, 40));
    // sizeDelta is the size less the distance between the anchors. They span all 1080 units
    // across, so a width of 500 needs -580; they have no distance in height, so 40 stays 40.
    EXPECT_EQ(r.sizeDelta, glm::vec2(500 - 1080, 40));
}

}  // namespace
