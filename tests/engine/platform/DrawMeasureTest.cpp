// What the frame renderer learns from measuring a piece: an image copied at whole pixels is
// measured by the pixels it lands on (a fraction of a pixel more or less changes nothing it
// paints), and such a copy may be drawn in part under a clip of whole pixels, which must then
// paint inside the clip exactly what it paints without one. Anything filtered or cut by a path
// must say it cannot be drawn in part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/platform/DrawMeasure.h"
#include "engine/platform/DrawTarget.h"
#include "engine/platform/Surface.h"

namespace {

using eng::platform::ContextPtr;
using eng::platform::DrawMeasure;
using eng::platform::DrawTarget;
using eng::platform::ImageSource;
using eng::platform::MakeSurface;
using eng::platform::PaintUnit;
using eng::platform::SurfacePtr;

// A 30 x 20 image with soft, see-through edges: a disc over a half-transparent square.
SurfacePtr Image() {
    SurfacePtr s = MakeSurface(30, 20);
    ContextPtr cr(cairo_create(s.get()));
    cairo_set_source_rgba(cr.get(), 0.2, 0.4, 0.9, 0.5);
    cairo_rectangle(cr.get(), 2.5, 1.5, 25, 17);
    cairo_fill(cr.get());
    cairo_set_source_rgba(cr.get(), 0.9, 0.7, 0.1, 0.8);
    cairo_arc(cr.get(), 15.3, 10.2, 8.6, 0, 2 * M_PI);
    cairo_fill(cr.get());
    cairo_surface_flush(s.get());
    return s;
}

// A picture to draw over: stripes, so that a copy painted twice or a pixel off shows.
SurfacePtr Ground() {
    SurfacePtr s = MakeSurface(80, 60);
    ContextPtr cr(cairo_create(s.get()));
    for (int x = 0; x < 80; x += 3) {
        cairo_set_source_rgba(cr.get(), x / 80.0, 0.5, 1.0 - x / 80.0, 1.0);
        cairo_rectangle(cr.get(), x, 0, 2, 60);
        cairo_fill(cr.get());
    }
    cairo_surface_flush(s.get());
    return s;
}

// How a piece is drawn: the image's square at (x, y) on the surface, `w` x `h` large, turned by
// `turn` radians, with an alpha; optionally under a clip the piece sets itself.
struct Piece {
    double x = 0, y = 0, w = 30, h = 20, turn = 0;
    float alpha = 1.0f;
    enum class Clip { None, WholeRect, HalfRect, Disc } clip = Clip::None;
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
};

void Draw(cairo_t* cr, cairo_surface_t* image, const Piece& p) {
    cairo_save(cr);
    switch (p.clip) {
        case Piece::Clip::None:
            break;
        case Piece::Clip::WholeRect:
            cairo_rectangle(cr, 10, 8, 30, 30);
            cairo_clip(cr);
            break;
        case Piece::Clip::HalfRect:
            cairo_rectangle(cr, 10.5, 8, 30, 30);
            cairo_clip(cr);
            break;
        case Piece::Clip::Disc:
            cairo_arc(cr, 30, 25, 14, 0, 2 * M_PI);
            cairo_clip(cr);
            break;
    }
    cairo_set_operator(cr, p.op);
    DrawTarget t;
    t.cr = cr;
    cairo_matrix_t unit;
    cairo_matrix_init(&unit, p.w * std::cos(p.turn), p.w * std::sin(p.turn),
                      -p.h * std::sin(p.turn), p.h * std::cos(p.turn), p.x, p.y);
    ImageSource src;
    src.surface = image;
    src.w = cairo_image_surface_get_width(image);
    src.h = cairo_image_surface_get_height(image);
    PaintUnit(t, unit, src, p.alpha);
    cairo_restore(cr);
}

struct Measured {
    std::uint64_t fingerprint;
    eng::platform::PixelBox box;
    bool exact;
};

Measured Measure(cairo_surface_t* image, const Piece& p) {
    SurfacePtr s = MakeSurface(80, 60);
    ContextPtr cr(cairo_create(s.get()));
    DrawMeasure m;
    m.Reset();
    DrawMeasure::Attach(cr.get(), &m);
    Draw(cr.get(), image, p);
    return {m.fingerprint(), m.box(), m.clipsExactly()};
}

// The piece drawn over the ground, under an extra clip of whole-pixel rectangles or none.
std::vector<std::uint32_t> Drawn(cairo_surface_t* image, const Piece& p,
                                 const std::vector<cairo_rectangle_int_t>& clip = {}) {
    SurfacePtr ground = Ground();
    SurfacePtr s = MakeSurface(80, 60);
    ContextPtr cr(cairo_create(s.get()));
    cairo_set_source_surface(cr.get(), ground.get(), 0, 0);
    cairo_paint(cr.get());
    for (const cairo_rectangle_int_t& r : clip)
        cairo_rectangle(cr.get(), r.x, r.y, r.width, r.height);
    if (!clip.empty()) cairo_clip(cr.get());
    Draw(cr.get(), image, p);
    cr.reset();
    cairo_surface_flush(s.get());
    std::vector<std::uint32_t> px(80 * 60);
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < 60; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * 80],
                    cairo_image_surface_get_data(s.get()) + y * stride, 80 * 4);
    return px;
}

TEST(DrawMeasure, ACopyAtWholePixelsIsMeasuredByThePixelsItLandsOn) {
    SurfacePtr image = Image();
    Piece at;
    at.x = 20.1;
    at.y = 14.2;
    const Measured first = Measure(image.get(), at);
    EXPECT_TRUE(first.exact);
    // Exactly the image's pixels where it is copied (20, 14), with no fringe.
    EXPECT_EQ(first.box.x0, 20);
    EXPECT_EQ(first.box.y0, 14);
    EXPECT_EQ(first.box.x1, 50);
    EXPECT_EQ(first.box.y1, 34);

    // Moved and stretched by less than half a pixel: the same copy, the same pixels.
    Piece nudged = at;
    nudged.x = 20.4;
    nudged.y = 13.8;
    nudged.w = 30.3;
    EXPECT_EQ(Measure(image.get(), nudged).fingerprint, first.fingerprint);
    EXPECT_EQ(Drawn(image.get(), nudged), Drawn(image.get(), at));

    // Whatever changes the pixels changes the fingerprint.
    struct Case {
        const char* what;
        Piece piece;
    };
    std::vector<Case> changes;
    Piece p = at;
    p.x = 20.6;  // lands on the next pixel
    changes.push_back({"a pixel further", p});
    p = at;
    p.alpha = 0.5f;
    changes.push_back({"half see-through", p});
    p = at;
    p.clip = Piece::Clip::WholeRect;
    changes.push_back({"clipped", p});
    p = at;
    p.op = CAIRO_OPERATOR_ADD;
    changes.push_back({"another operator", p});
    for (const Case& c : changes) {
        EXPECT_NE(Measure(image.get(), c.piece).fingerprint, first.fingerprint) << c.what;
        EXPECT_NE(Drawn(image.get(), c.piece), Drawn(image.get(), at)) << c.what;
    }
    SurfacePtr twin = Image();  // the same pixels in another image: counted as new
    EXPECT_NE(Measure(twin.get(), at).fingerprint, first.fingerprint);
}

TEST(DrawMeasure, OnlyCopiesAtWholePixelsUnderWholePixelClipsCanBeDrawnInPart) {
    SurfacePtr image = Image();
    struct Case {
        const char* what;
        Piece piece;
        bool exact;
    };
    std::vector<Case> cases;
    Piece p;
    p.x = 20.3;
    p.y = 14.4;
    cases.push_back({"a copy", p, true});
    p.alpha = 0.4f;
    cases.push_back({"a see-through copy", p, true});
    p.clip = Piece::Clip::WholeRect;
    cases.push_back({"a copy clipped to whole pixels", p, true});
    p.clip = Piece::Clip::HalfRect;
    cases.push_back({"a copy clipped half a pixel in", p, false});
    p.clip = Piece::Clip::Disc;
    cases.push_back({"a copy clipped by a disc", p, false});
    p = {};
    p.x = 20.3;
    p.y = 14.4;
    p.turn = 0.15;
    cases.push_back({"turned, so filtered", p, false});
    p.turn = 0;
    p.w = 45;
    cases.push_back({"stretched, so filtered", p, false});
    p.w = 30;
    p.op = CAIRO_OPERATOR_SOURCE;
    cases.push_back({"an operator that clears outside the image", p, false});

    // Under any clip of whole-pixel rectangles, an exact piece paints inside the clip what it
    // paints without one, and nothing outside.
    const std::vector<cairo_rectangle_int_t> clip = {
        {0, 0, 27, 60}, {27, 20, 30, 9}, {60, 0, 5, 5}};
    std::vector<bool> inClip(80 * 60, false);
    for (const cairo_rectangle_int_t& r : clip)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                inClip[static_cast<std::size_t>(y) * 80 + x] = true;
    for (const Case& c : cases) {
        const Measured m = Measure(image.get(), c.piece);
        EXPECT_EQ(m.exact, c.exact) << c.what;
        if (!m.exact) continue;
        const std::vector<std::uint32_t> whole = Drawn(image.get(), c.piece);
        const std::vector<std::uint32_t> cut = Drawn(image.get(), c.piece, clip);
        const std::vector<std::uint32_t> ground = Drawn(image.get(), Piece{-500, -500});
        int wrong = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            wrong += cut[i] != (inClip[i] ? whole[i] : ground[i]);
        EXPECT_EQ(wrong, 0) << c.what;
    }

    // A fill is never exact; nor is a piece mixing one with a copy.
    SurfacePtr s = MakeSurface(80, 60);
    ContextPtr cr(cairo_create(s.get()));
    DrawMeasure m;
    m.Reset();
    DrawMeasure::Attach(cr.get(), &m);
    Draw(cr.get(), image.get(), cases.front().piece);
    EXPECT_TRUE(m.clipsExactly());
    cairo_rectangle(cr.get(), 1, 1, 5, 5);
    eng::platform::Fill(cr.get());
    EXPECT_FALSE(m.clipsExactly());
    m.Reset();
    EXPECT_TRUE(m.clipsExactly());

    // A colour painted over a clip of whole pixels (a camera's clear) is exact; over a disc, not.
    for (bool disc : {false, true}) {
        m.Reset();
        cairo_save(cr.get());
        if (disc)
            cairo_arc(cr.get(), 30, 25, 14, 0, 2 * M_PI);
        else
            cairo_rectangle(cr.get(), 10, 8, 30, 30);
        cairo_clip(cr.get());
        cairo_set_source_rgb(cr.get(), 0.5, 0.5, 0.5);
        eng::platform::Paint(cr.get());
        cairo_restore(cr.get());
        EXPECT_EQ(m.clipsExactly(), !disc);
        EXPECT_EQ(m.box().x0, disc ? 16 : 10);
        EXPECT_EQ(m.box().x1, disc ? 44 : 40);
    }
}

}  // namespace
