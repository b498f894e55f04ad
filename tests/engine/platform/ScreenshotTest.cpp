/*
 * Saves a small scene with SaveScreenshot, then loads the PNG back through cairo to check its size
 * and pixels. Passing 0 for width and height gives the screen's own size, 540 x 960 or, once
 * turned to landscape, 960 x 540. The orientation is state shared through eng::Screen, which
 * building a DrawScene resets, so it is set after the scene is built and before the step.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "PlatformTestParts.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Surface.h"

namespace {

std::string TempPng(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("platform-test-" + std::to_string(getpid()) + "-" + name + ".png"))
        .string();
}

// Owns the loaded surface. A file that cannot be read still gives a surface, in an error state, so
// check ok() before using the size or pixels.
struct Png {
    eng::platform::SurfacePtr surface;
    explicit Png(const std::string& path)
        : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    bool ok() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
};

}  // namespace

TEST(Screenshot, WritesTheFrameAsAPngOfTheScreensSize) {
    platformtest::DrawScene s;
    s.Step();
    const std::string path = TempPng("portrait");
    std::string error;
    ASSERT_TRUE(eng::platform::SaveScreenshot(s.engine, path, 0, 0, &error)) << error;
    Png png(path);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 540);
    EXPECT_EQ(png.height(), 960);
    EXPECT_TRUE(platformtest::Near(eng::platform::ReadPixel(png.surface.get(), 270, 480),
                                   platformtest::kSquare));

    // The same pixels as the window's drawing at that size.
    eng::platform::FrameRenderer frame;
    // The scene is not stepped again in between, so both drawings show the same state.
    frame.Render(s.engine, 540, 960);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(png.surface.get());
    const unsigned char* a = cairo_image_surface_get_data(png.surface.get());
    // One call compares whole rows, so both buffers need the same stride.
    EXPECT_EQ(std::memcmp(a, frame.data(), static_cast<std::size_t>(frame.stride()) * 960), 0);
    std::filesystem::remove(path);
}

TEST(Screenshot, ALandscapeSceneGivesALandscapePicture) {
    platformtest::DrawScene s;
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    s.Step();
    const std::string path = TempPng("landscape");
    std::string error;
    ASSERT_TRUE(eng::platform::SaveScreenshot(s.engine, path, 0, 0, &error)) << error;
    Png png(path);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 960);
    EXPECT_EQ(png.height(), 540);
    std::filesystem::remove(path);
    // The orientation outlives the scene, so it is put back for whatever runs next.
    eng::Screen::Reset();
}

TEST(Screenshot, AFileThatCannotBeWrittenIsAnError) {
    platformtest::DrawScene s;
    s.Step();
    std::string error;
    EXPECT_FALSE(eng::platform::SaveScreenshot(s.engine, "/nonexistent-dir/x.png", 0, 0, &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}
