// Pictures written to files (the desktop icons) and turned into a window icon.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/PictureFile.h"
#include "engine/platform/WindowIcon.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes that run at the same time from writing over each
// other's files.
fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() /
           ("picture-file-test-" + std::to_string(getpid()) + "-" + name);
}

// A half-clear red disc on a clear 100 x 100 picture, and an opaque blue square in its corner.
eng::VectorPicture Marks() {
    // On the 100-unit picture the disc spans 20 to 80 both ways and the square 0 to 20 from the
    // top-left. The tests sample scaled points: at 50 x 50 the disc's centre is pixel (25, 25),
    // and (48, 2) falls near (96, 4), where nothing is painted.
    eng::VectorPicture pic;
    pic.name = "marks";
    pic.size = {100, 100};
    pic.draw = [](eng::Painter& p) {
        p.NewPath();
        p.Arc(50, 50, 30, 0, 6.2831853f);
        p.Fill(eng::Color{1, 0, 0, 0.5f});
        p.NewPath();
        p.RoundedRect(0, 0, 20, 20, 0);
        p.Fill(eng::Color{0, 0, 1, 1});
    };
    return pic;
}

TEST(PictureFile, APngIsThePictureAtTheSizeAsked) {
    const fs::path path = TempFile("marks.png");
    std::string error;
    ASSERT_TRUE(eng::platform::WritePicturePng(Marks(), path, 50, 50, &error)) << error;
    eng::platform::SurfacePtr png(cairo_image_surface_create_from_png(path.c_str()));
    // Cairo returns a surface even when loading fails, so the status has to be checked before its
    // size or pixels mean anything.
    ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png.get()), 50);
    EXPECT_EQ(cairo_image_surface_get_height(png.get()), 50);
    const eng::Color centre = eng::platform::ReadPixel(png.get(), 25, 25);
    // Red near 1 beside an alpha of 0.5 shows that ReadPixel undoes cairo's premultiplication; the
    // stored red is only about half.
    EXPECT_NEAR(centre.r, 1.0f, 0.02f);
    EXPECT_NEAR(centre.a, 0.5f, 0.02f);
    EXPECT_NEAR(eng::platform::ReadPixel(png.get(), 2, 2).b, 1.0f, 0.02f);
    EXPECT_EQ(eng::platform::ReadPixel(png.get(), 48, 2).a, 0.0f);
    fs::remove(path);
}

TEST(PictureFile, AnSvgDrawsThePathsAsVectors) {
    const fs::path path = TempFile("marks.svg");
    std::string error;
    ASSERT_TRUE(eng::platform::WritePictureSvg(Marks(), path, 256, 256, &error)) << error;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    const std::string svg = text.str();
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"256pt\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_NE(svg.find("<path"), std::string::npos);
    // Cairo embeds an image where it cannot express a drawing as vectors, so this also covers the
    // half-clear fill.
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "the picture fell back to a raster";
    fs::remove(path);
}

TEST(PictureFile, AFileThatCannotBeWrittenIsOneReasonNamingIt) {
    const std::string path = "/nonexistent-folder/icon";
    std::string error;
    EXPECT_FALSE(eng::platform::WritePicturePng(Marks(), path + ".png", 32, 32, &error));
    EXPECT_NE(error.find(path + ".png"), std::string::npos) << error;
    // Emptied so that a failure below prints only what the second call reported.
    error.clear();
    EXPECT_FALSE(eng::platform::WritePictureSvg(Marks(), path + ".svg", 32, 32, &error));
    EXPECT_NE(error.find(path + ".svg"), std::string::npos) << error;
}

TEST(WindowIcon, TheIconCarriesStraightNotPremultipliedColours) {
    SDL_Surface* icon = eng::platform::IconSurface(Marks(), 64);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w, 64);
    EXPECT_EQ(icon->h, 64);
    // Rows are stepped in bytes by the pitch, then indexed as 32-bit pixels. SDL_GetRGBA decodes
    // through the surface's own format, so the checks don't depend on channel order.
    const auto pixel = [&](int x, int y) {
        Uint8 r, g, b, a;
        const auto* row = static_cast<const Uint8*>(icon->pixels) + y * icon->pitch;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], icon->format, &r, &g, &b, &a);
        return std::array<int, 4>{r, g, b, a};
    };
    const auto centre = pixel(32, 32);  // half-clear red: red stays full, alpha is half
    // Premultiplied red would be about 128 here (255 x 0.5).
    EXPECT_GE(centre[0], 250);
    EXPECT_NEAR(centre[3], 128, 3);
    EXPECT_EQ(pixel(60, 4)[3], 0);
    SDL_FreeSurface(icon);
}

}  // namespace
