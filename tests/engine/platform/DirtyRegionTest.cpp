// Which parts of a frame are drawn again, and which way a window presents its frames.
#include <gtest/gtest.h>

#include "engine/platform/DirtyRegion.h"
#include "engine/platform/PresentPath.h"

namespace {

using eng::platform::ChangedRects;
using eng::platform::DrawnPiece;
using eng::platform::PixelRect;

const int kA = 0, kB = 0, kC = 0;  // keys: only their addresses matter
const PixelRect kScreen{0, 0, 540, 960};

// Keeps the address of the key, so the key must be a lasting object and not a temporary. Giving a
// piece another print is how the tests say that it looks different now.
DrawnPiece Piece(const int& key, std::uint64_t print, double x0, double y0, double x1, double y1) {
    return {&key, print, {x0, y0, x1, y1}};
}

TEST(DirtyRegion, ChangesMarkTheirOldAndNewPlacesAndNothingElse) {
    const std::vector<DrawnPiece> before{Piece(kA, 1, 0, 0, 540, 960), Piece(kB, 2, 10, 10, 20, 20),
                                         Piece(kC, 3, 100, 100, 110.5, 110.5)};
    // Nothing changed: nothing to draw.
    auto same = ChangedRects(before, before, kScreen);
    // An empty list and no list are different answers: empty means nothing to draw, while no list
    // means the changes could not be worked out piece by piece.
    ASSERT_TRUE(same);
    EXPECT_TRUE(same->empty());
    // B moved: its old and new boxes (whole pixels, outward).
    auto moved = before;
    // The near corner rounds down from 300.2 and 400.7 to 300 and 400, and the far corner is
    // already whole, which makes the box 10 by 20.
    moved[1] = Piece(kB, 9, 300.2, 400.7, 310, 420);
    auto rects = ChangedRects(before, moved, kScreen);
    ASSERT_TRUE(rects);
    EXPECT_EQ(*rects, (std::vector<PixelRect>{{10, 10, 10, 10}, {300, 400, 10, 20}}));
    // C went away, then came back: its box either way.
    auto gone = ChangedRects(before, {before[0], before[1]}, kScreen);
    ASSERT_TRUE(gone);
    // 110.5 rounds up to 111, so the box is 11 pixels each way.
    EXPECT_EQ(*gone, (std::vector<PixelRect>{{100, 100, 11, 11}}));
    auto back = ChangedRects({before[0], before[1]}, before, kScreen);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *gone);
    // Boxes are cut to the picture.
    auto outside = before;
    // Only x from 0 to 5 and y from 950 to 960 lie on the screen, which leaves 5 by 10.
    outside[1] = Piece(kB, 9, -50, 950, 5, 990);
    rects = ChangedRects(before, outside, kScreen);
    ASSERT_TRUE(rects);
    EXPECT_EQ(*rects, (std::vector<PixelRect>{{10, 10, 10, 10}, {0, 950, 5, 10}}));
}

TEST(DirtyRegion, ReorderedPiecesOrMostOfThePictureRedrawEverything) {
    const std::vector<DrawnPiece> before{Piece(kA, 1, 0, 0, 10, 10), Piece(kB, 2, 5, 5, 15, 15)};
    // The same two pieces with unchanged prints: the order alone matters, because they overlap and
    // what is on top changes.
    EXPECT_FALSE(ChangedRects(before, {before[1], before[0]}, kScreen));
    auto big = before;
    // 540 by 800 is about 83% of the picture, enough for a single rectangle of the whole screen to
    // be returned instead.
    big[1] = Piece(kB, 3, 0, 0, 540, 800);
    auto rects = ChangedRects(before, big, kScreen);
    ASSERT_TRUE(rects);
    EXPECT_EQ(*rects, (std::vector<PixelRect>{kScreen}));
}

TEST(DirtyRegion, OverlappingRectanglesJoinAndTooManyBecomeOne) {
    using eng::platform::MergeRects;
    EXPECT_EQ(MergeRects({{0, 0, 10, 10}, {5, 5, 10, 10}, {50, 50, 2, 2}}),
              (std::vector<PixelRect>{{0, 0, 15, 15}, {50, 50, 2, 2}}));
    std::vector<PixelRect> many;
    for (int i = 0; i < 12; ++i)
        many.push_back({i * 20, 0, 5, 5});
    // None of the twelve touch, so only the limit of 8 joins them. The last starts at 11 * 20 =
    // 220 and is 5 wide, hence the width of 225.
    EXPECT_EQ(MergeRects(many, 8), (std::vector<PixelRect>{{0, 0, 225, 5}}));
}

TEST(PresentPath, TheWindowSurfaceWhereOpenGlWouldRunOnTheCpu) {
    using eng::platform::ChoosePresentPath;
    using eng::platform::PresentFacts;
    using eng::platform::PresentPath;
    struct Case {
        PresentFacts facts;
        PresentPath path;
    };
    // A known override wins over the other facts, in both directions. An unknown one such as
    // "bogus" is passed over, and the render node decides as if nothing had been set.
    const Case cases[] = {
        {{"", "x11", true, false}, PresentPath::Renderer},          // a GPU
        {{"", "x11", false, false}, PresentPath::WindowSurface},    // no render node: llvmpipe
        {{"", "wayland", true, true}, PresentPath::WindowSurface},  // software GL forced
        {{"", "dummy", true, false}, PresentPath::WindowSurface},
        {{"", "offscreen", false, false}, PresentPath::WindowSurface},
        {{"renderer", "x11", false, false}, PresentPath::Renderer},
        {{"software", "x11", true, false}, PresentPath::WindowSurface},
        {{"bogus", "x11", true, false}, PresentPath::Renderer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoosePresentPath(c.facts), c.path)
            << c.facts.override << " " << c.facts.videoDriver << " " << c.facts.gpuRenderNode;
}

}  // namespace
