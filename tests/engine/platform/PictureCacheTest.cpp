#include <gtest/gtest.h>

#include "PlatformTestParts.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/PictureCache.h"

using eng::platform::PictureCache;

TEST(PictureCache, APictureIsRasterizedOncePerDrawnSize) {
    platformtest::DrawScene s;
    s.Step();
    eng::platform::FrameRenderer frame;
    PictureCache& cache = frame.pictures();
    for (int i = 0; i < 3; ++i)
        frame.Render(s.engine, 540, 960);
    EXPECT_EQ(cache.rasterizations(), 1);
    EXPECT_TRUE(cache.Contains("square@108x108"));

    // The window grew: the picture is drawn larger, so it is painted again at that size.
    frame.Render(s.engine, 1080, 1920);
    EXPECT_EQ(cache.rasterizations(), 2);
    EXPECT_TRUE(cache.Contains("square@216x216"));
    EXPECT_TRUE(platformtest::Near(frame.PixelAt(540, 960), platformtest::kSquare));

    // Back to the first size: the first raster is still there.
    frame.Render(s.engine, 540, 960);
    EXPECT_EQ(cache.rasterizations(), 2);
}

TEST(PictureCache, AGrowingPictureIsRasterizedAtStepsThenExactlyWhenItRests) {
    platformtest::DrawScene s;
    eng::platform::FrameRenderer frame;
    PictureCache& cache = frame.pictures();
    // Grows by about one pixel a frame for 60 frames, like a scale tween.
    for (int i = 0; i < 60; ++i) {
        s.square->transform().localScale = glm::vec3(1.0f + i / 108.0f);
        s.Step();
        frame.Render(s.engine, 540, 960);
    }
    const auto whileMoving = cache.rasterizations();
    EXPECT_LT(whileMoving, 12);
    for (int i = 0; i < PictureCache::kSteadyFrames + 1; ++i)
        frame.Render(s.engine, 540, 960);
    EXPECT_EQ(cache.rasterizations(), whileMoving + 1);  // once more at its exact size
    EXPECT_TRUE(cache.Contains("square@167x167"));
}

TEST(PictureCache, PicturesThatAreNotCacheableArePaintedEveryFrame) {
    platformtest::DrawScene s;
    s.square->picture = eng::MakePicture(
        "live", {10, 10},
        [](eng::Painter& p) {
            p.Rectangle(0, 0, 10, 10);
            p.Fill(eng::Color::Green());
        },
        false);
    s.Step();
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 4; ++i)
        frame.Render(s.engine, 540, 960);
    EXPECT_EQ(frame.pictures().rasterizations(), 4);
    EXPECT_EQ(frame.pictures().size(), 0u);
    EXPECT_TRUE(platformtest::Near(frame.PixelAt(270, 480), eng::Color::Green()));
}

TEST(PictureCache, TintedCopiesAreKeptWithTheRaster) {
    PictureCache cache;
    auto pic = platformtest::SquarePicture("white", eng::Color::White());
    cairo_surface_t* plain = cache.Raster(*pic, 8, 8);
    cairo_surface_t* blue = cache.Raster(*pic, 8, 8, eng::Color(0, 0, 1));
    cairo_surface_t* red = cache.Raster(*pic, 8, 8, eng::Color(1, 0, 0));
    EXPECT_NE(plain, blue);
    EXPECT_NE(red, blue);
    // Several looks of one picture (normal, pressed, disabled) are kept side by side.
    EXPECT_EQ(cache.Raster(*pic, 8, 8, eng::Color(0, 0, 1)), blue);
    EXPECT_EQ(cache.Raster(*pic, 8, 8, eng::Color(1, 0, 0)), red);
    EXPECT_EQ(cache.rasterizations(), 1);
    EXPECT_TRUE(platformtest::Near(eng::platform::ReadPixel(blue, 4, 4), eng::Color::Blue()));
    EXPECT_TRUE(platformtest::Near(eng::platform::ReadPixel(plain, 4, 4), eng::Color::White()));
}

TEST(PictureCache, StepsGrowByAQuarterOctave) {
    const std::pair<float, int> cases[] = {
        {0.2f, 1},  {1.0f, 1},     {3.2f, 4},     {8.0f, 8},
        {9.0f, 10}, {100.0f, 108}, {108.0f, 128}, {1e6f, PictureCache::kMaxSide}};
    for (const auto& [pixels, step] : cases)
        EXPECT_EQ(PictureCache::StepUp(pixels), step) << pixels;
}

TEST(PictureCache, ATurnedPictureAtRestIsPaintedTurnedOnceAndCopied) {
    platformtest::DrawScene s;
    s.square->transform().SetLocalEulerAngles({0, 0, 45});  // a diamond, 76 px to each tip
    s.Step();
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 5; ++i)
        frame.Render(s.engine, 540, 960);
    EXPECT_EQ(frame.pictures().rasterizations(), 1);
    using platformtest::Near;
    EXPECT_TRUE(Near(frame.PixelAt(270 + 60, 480), platformtest::kSquare));
    EXPECT_TRUE(Near(frame.PixelAt(270, 480 - 60), platformtest::kSquare));
    EXPECT_TRUE(Near(frame.PixelAt(270 + 50, 480 + 50), platformtest::kBackground));
    EXPECT_TRUE(Near(frame.PixelAt(270 + 80, 480), platformtest::kBackground));
}

TEST(PictureCache, ATurningPictureIsNotPaintedAgainEveryFrame) {
    platformtest::DrawScene s;
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 60; ++i) {
        s.square->transform().SetLocalEulerAngles({0, 0, 3.0f * i});
        s.Step();
        frame.Render(s.engine, 540, 960);
        EXPECT_TRUE(platformtest::Near(frame.PixelAt(270, 480), platformtest::kSquare));
    }
    EXPECT_LE(frame.pictures().rasterizations(), 2);  // the first turn, then the upright raster
}

TEST(PictureCache, TurnedRastersArePaintedAFewPerFrame) {
    platformtest::DrawScene s;
    for (int i = 0; i < 40; ++i) {
        auto& o = s.engine.scene().CreateObject("tile" + std::to_string(i));
        o.transform.SetPosition({-4.0f + (i % 8), -6.0f + (i / 8), 0});
        o.transform.SetLocalEulerAngles({0, 0, 10.0f + i});  // each turned its own way
        o.AddComponent<eng::PictureRenderer>(
            platformtest::SquarePicture("tile", eng::Color::Blue()), glm::vec2(0.8f, 0.8f));
    }
    s.Step();
    eng::platform::FrameRenderer frame;
    frame.Render(s.engine, 540, 960);
    // The 40 tiles: at most the budget turned, the others from one upright raster.
    EXPECT_LE(frame.pictures().rasterizations(), 1 + PictureCache::kTurnedPerFrame + 1);
    for (int i = 0; i < 3; ++i)
        frame.Render(s.engine, 540, 960);
    EXPECT_EQ(frame.pictures().rasterizations(), 1 + 40 + 1);  // square, 40 turned, one upright
}

TEST(PictureCache, ARasterIsDroppedOnTheFirstFrameItHasGoneUnusedTooLong) {
    // Rasters last used at different frames each go exactly when their own time is up, however
    // seldom the cache looks at them.
    const eng::VectorPicture a{"a", {10, 10}, nullptr, true};
    const eng::VectorPicture b{"b", {10, 10}, nullptr, true};
    const eng::VectorPicture c{"c", {10, 10}, nullptr, true};
    PictureCache cache;
    const std::int64_t lastUseOf[] = {0, 7, 250};
    const eng::VectorPicture* pictures[] = {&a, &b, &c};
    const std::int64_t end = 250 + PictureCache::kKeepFrames + 5;
    for (std::int64_t f = 0; f <= end; ++f) {
        for (int i = 0; i < 3; ++i)
            if (f <= lastUseOf[i]) cache.Raster(*pictures[i], 4, 4);
        cache.EndFrame();
        for (int i = 0; i < 3; ++i) {
            const bool kept = f - lastUseOf[i] <= PictureCache::kKeepFrames;
            ASSERT_EQ(cache.Contains(pictures[i]->CacheKey(4, 4)), kept)
                << pictures[i]->name << " after frame " << f;
        }
    }
}

TEST(PictureCache, ThePictureObjectsLastRasterIsFoundAgainOnlyWhileItHolds) {
    // The cache remembers the raster it last gave each picture object; what it gives must still be
    // the raster of the picture's name and size, whatever changed since.
    eng::VectorPicture p{"p", {10, 10}, nullptr, true};
    PictureCache cache;
    cairo_surface_t* small = cache.Raster(p, 4, 4);
    EXPECT_EQ(cache.Raster(p, 4, 4), small);
    cairo_surface_t* large = cache.Raster(p, 6, 6);  // another size: another raster
    EXPECT_NE(large, small);
    EXPECT_EQ(cache.Raster(p, 4, 4), small);
    EXPECT_EQ(cache.rasterizations(), 2);

    // The same object renamed is another picture.
    p.name = "q";
    EXPECT_NE(cache.Raster(p, 4, 4), small);
    EXPECT_TRUE(cache.Contains("q@4x4"));
    EXPECT_EQ(cache.rasterizations(), 3);
    p.name = "p";
    EXPECT_EQ(cache.Raster(p, 4, 4), small);

    // Dropped while unused: painted again, not the freed raster found through the memory.
    for (std::int64_t f = 0; f <= PictureCache::kKeepFrames + 1; ++f)
        cache.EndFrame();
    EXPECT_FALSE(cache.Contains("p@4x4"));
    cairo_surface_t* again = cache.Raster(p, 4, 4);
    EXPECT_EQ(cairo_image_surface_get_width(again), 4);
    EXPECT_EQ(cache.rasterizations(), 4);
    EXPECT_TRUE(cache.Contains("p@4x4"));

    // Sizes watched per picture object and drawer: a renamed picture starts at rest again.
    const int x = 0;
    EXPECT_EQ(cache.RasterSize(p, &x, 50, 50), glm::ivec2(50, 50));
    EXPECT_EQ(cache.RasterSize(p, &x, 51, 51), glm::ivec2(51, 51));        // one change: exact
    EXPECT_NE(cache.RasterSize(p, &x, 52.2f, 52.2f), glm::ivec2(52, 52));  // moving: stepped
    p.name = "r";
    EXPECT_EQ(cache.RasterSize(p, &x, 53, 53), glm::ivec2(53, 53));
}

TEST(PictureCache, ThePictureObjectsLastTurnedRasterAndTurnAreFoundAgainOnlyWhileTheyHold) {
    // The same memory for turned pictures: the raster given must be the one of the picture's
    // name, size and turn, and the turn watched per name and drawer.
    eng::VectorPicture p{"p", {10, 10}, nullptr, true};
    PictureCache cache;
    cairo_matrix_t quarter, other;
    cairo_matrix_init(&quarter, 0, 20, -20, 0, 0, 0);  // 20 px, a quarter turn
    cairo_matrix_init(&other, 14.1, 14.1, -14.1, 14.1, 0, 0);
    glm::vec2 corner;
    cairo_surface_t* first = cache.TurnedRaster(p, quarter, eng::Color::White(), &corner);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.TurnedRaster(p, quarter, eng::Color::White(), &corner), first);
    cairo_surface_t* turned = cache.TurnedRaster(p, other, eng::Color::White(), &corner);
    EXPECT_NE(turned, first);
    EXPECT_EQ(cache.TurnedRaster(p, quarter, eng::Color::White(), &corner), first);
    cairo_matrix_t larger = quarter;
    larger.yx = 30;
    larger.xy = -30;  // the same turn, larger: another raster
    EXPECT_NE(cache.TurnedRaster(p, larger, eng::Color::White(), &corner), first);
    EXPECT_EQ(cache.rasterizations(), 3);
    p.name = "q";
    EXPECT_NE(cache.TurnedRaster(p, quarter, eng::Color::White(), &corner), first);
    EXPECT_EQ(cache.rasterizations(), 4);
    p.name = "p";
    EXPECT_EQ(cache.TurnedRaster(p, quarter, eng::Color::White(), &corner), first);

    // Dropped while unused: painted again, not the freed raster found through the memory.
    for (std::int64_t f = 0; f <= PictureCache::kKeepFrames + 1; ++f)
        cache.EndFrame();
    EXPECT_EQ(cache.size(), 0u);
    ASSERT_NE(cache.TurnedRaster(p, quarter, eng::Color::White(), &corner), nullptr);
    EXPECT_EQ(cache.rasterizations(), 5);

    // The turn is watched per name and drawer: steady after kSteadyFrames, a renamed picture
    // at rest at once, and a watch dropped by the sweep starts again at rest.
    const int x = 0;
    EXPECT_TRUE(cache.TurnIsSteady(p, &x, quarter));
    EXPECT_FALSE(cache.TurnIsSteady(p, &x, other));
    for (std::int64_t f = 0; f < PictureCache::kSteadyFrames; ++f) {
        cache.EndFrame();
        EXPECT_EQ(cache.TurnIsSteady(p, &x, other), f + 1 == PictureCache::kSteadyFrames) << f;
    }
    EXPECT_FALSE(cache.TurnIsSteady(p, &x, quarter));
    p.name = "r";
    EXPECT_TRUE(cache.TurnIsSteady(p, &x, other));
    p.name = "p";
    EXPECT_FALSE(cache.TurnIsSteady(p, &x, other));  // p's own watch: it just turned
    for (std::int64_t f = 0; f <= PictureCache::kKeepFrames + 1; ++f)
        cache.EndFrame();
    EXPECT_TRUE(cache.TurnIsSteady(p, &x, other));
}

TEST(PictureCache, AMovingPictureTakesItsExactSizeAsSoonAsThatRasterIsKept) {
    // Whether a moving picture's exact size is kept is remembered while no raster is added: a
    // raster added at that size (by another drawer, or the picture's own object) must be taken at
    // once, and a dropped one must not.
    eng::VectorPicture p{"p", {10, 10}, nullptr, true};
    PictureCache cache;
    const int x = 0, y = 0;
    cache.RasterSize(p, &x, 40, 40);
    cache.RasterSize(p, &x, 45, 45);  // a second change soon after: moving
    const glm::ivec2 stepped = cache.RasterSize(p, &x, 50.3f, 50.3f);
    ASSERT_NE(stepped, glm::ivec2(50, 50));
    cache.Raster(p, stepped.x, stepped.y);
    EXPECT_EQ(cache.RasterSize(p, &x, 50.3f, 50.3f), stepped);  // still not kept at 50
    cache.Raster(p, 50, 50);
    EXPECT_EQ(cache.RasterSize(p, &x, 50.2f, 50.2f), glm::ivec2(50, 50));
    // Another picture object of the same name kept it: found by its key.
    eng::VectorPicture twin{"p", {10, 10}, nullptr, true};
    cache.RasterSize(twin, &y, 40, 40);
    cache.RasterSize(twin, &y, 45, 45);
    EXPECT_EQ(cache.RasterSize(twin, &y, 49.8f, 49.8f), glm::ivec2(50, 50));
    const glm::ivec2 other = cache.RasterSize(twin, &y, 61.3f, 61.3f);
    ASSERT_NE(other, glm::ivec2(61, 61));
    cache.Raster(p, 61, 61);  // kept through the other object
    EXPECT_EQ(cache.RasterSize(twin, &y, 61.3f, 61.3f), glm::ivec2(61, 61));
    // Dropped by the sweep: stepped again while moving.
    for (std::int64_t f = 0; f <= PictureCache::kKeepFrames + 1; ++f) {
        if (f % 2 == 0) cache.RasterSize(p, &x, 50.3f + 0.5f * static_cast<float>(f % 4), 50.3f);
        cache.EndFrame();
    }
    ASSERT_FALSE(cache.Contains("p@50x50"));
    cache.RasterSize(p, &x, 44, 44);
    EXPECT_NE(cache.RasterSize(p, &x, 50.2f, 50.2f), glm::ivec2(50, 50));
}
