/*
 * Each of Fill, Stroke, Paint and MaskSurface first looks up the DrawMeasure stored on its context
 * and, if there is none, hands straight over to Cairo. With one attached, it mixes an operation
 * number, the context's state and its own arguments into the hash, then works out a box in surface
 * pixels and joins it to the measure. Boxes go in by two ways: AddUserBox widens by a fringe and
 * marks the result inexact, while AddWholePixels adds no fringe and can keep it exact. The hash,
 * box and exact flag build up over calls until Reset, so a measure is Reset before each piece
 * whose result is to be read alone.
 */
#include "engine/platform/DrawMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::platform {

namespace {

// Cairo tells user data apart by the address of the key, not its content, so these two must stay
// separate objects: one finds the measure on a context, the other the serial on a surface.
const cairo_user_data_key_t kMeasureKey{};
const cairo_user_data_key_t kSerialKey{};

// Pixels around a measured shape that antialiasing and image filtering may still touch.
constexpr double kFringe = 2.0;

// The clip's box in the surface's pixels.
PixelBox SurfaceClip(cairo_t* cr) {
    cairo_save(cr);
    // Cairo reports clip extents in user space; under the identity matrix those are surface
    // pixels. The save and restore give the caller its own matrix back.
    cairo_identity_matrix(cr);
    PixelBox c;
    cairo_clip_extents(cr, &c.x0, &c.y0, &c.x1, &c.y1);
    cairo_restore(cr);
    return c;
}

}  // namespace

void PixelBox::Add(const PixelBox& b) {
    if (b.empty()) return;
    // An empty box must be replaced, not merged: joining (10,10)-(20,20) to the default
    // (0,0)-(0,0) by min and max would give (0,0)-(20,20).
    if (empty()) {
        *this = b;
        return;
    }
    x0 = std::min(x0, b.x0);
    y0 = std::min(y0, b.y0);
    x1 = std::max(x1, b.x1);
    y1 = std::max(y1, b.y1);
}

DrawMeasure* DrawMeasure::Of(cairo_t* cr) {
    return static_cast<DrawMeasure*>(cairo_get_user_data(cr, &kMeasureKey));
}

void DrawMeasure::Attach(cairo_t* cr, DrawMeasure* measure) {
    // With no destroy callback the context never frees the measure, so the caller keeps ownership
    // and must keep it alive for as long as it is attached.
    cairo_set_user_data(cr, &kMeasureKey, measure, nullptr);
}

void DrawMeasure::Reset() {
    // The member's initial hash is 0, not this value, so a measure that was never Reset gives a
    // different fingerprint for the same drawing.
    hash_ = 1469598103934665603ull;
    box_ = {};
    exact_ = true;
}

void DrawMeasure::Mix(std::uint64_t value) {
    // FNV-1a over the value's bytes, then a final stir so that nearby values spread out.
    for (int i = 0; i < 8; ++i) {
        // The bytes are taken by shifting, lowest first, so the result does not depend on the
        // machine's byte order. Each one folds into the running hash, which makes the order of Mix
        // calls part of the fingerprint.
        hash_ ^= (value >> (8 * i)) & 0xFF;
        hash_ *= 1099511628211ull;
    }
}

void DrawMeasure::Mix(double value) {
    std::uint64_t bits = 0;
    // The bit pattern is hashed, not the numeric value, so 0.0 and -0.0 count as different.
    std::memcpy(&bits, &value, sizeof bits);
    Mix(bits);
}

void DrawMeasure::MixSurface(cairo_surface_t* surface) {
    // One counter serves all measures, so a surface keeps its number whichever measure sees it.
    // The first number given is 1, because 0 means both "no surface" and "no number yet".
    static std::uint64_t next = 0;
    if (!surface) return Mix(std::uint64_t{0});
    auto serial =
        reinterpret_cast<std::uintptr_t>(cairo_surface_get_user_data(surface, &kSerialKey));
    if (serial == 0) {
        serial = static_cast<std::uintptr_t>(++next);
        // The number itself is stored in the pointer, with nothing allocated, hence no destroy
        // callback. It follows the surface, not its pixels: painting into the same surface again
        // leaves its number unchanged.
        cairo_surface_set_user_data(surface, &kSerialKey, reinterpret_cast<void*>(serial), nullptr);
    }
    Mix(static_cast<std::uint64_t>(serial));
}

void DrawMeasure::MixState(cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0})
        Mix(v);
    Mix(static_cast<std::uint64_t>(cairo_get_operator(cr)));
    Mix(static_cast<std::uint64_t>(cairo_get_antialias(cr)));
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    // Clip extents come back in user space, so they are turned into surface coordinates before
    // they are mixed.
    cairo_user_to_device(cr, &cx0, &cy0);
    cairo_user_to_device(cr, &cx1, &cy1);
    for (double v : {cx0, cy0, cx1, cy1})
        Mix(v);
    cairo_pattern_t* p = cairo_get_source(cr);
    const cairo_pattern_type_t type = cairo_pattern_get_type(p);
    Mix(static_cast<std::uint64_t>(type));
    cairo_matrix_t pm;
    cairo_pattern_get_matrix(p, &pm);
    for (double v : {pm.xx, pm.yx, pm.xy, pm.yy, pm.x0, pm.y0})
        Mix(v);
    Mix(static_cast<std::uint64_t>(cairo_pattern_get_extend(p)));
    Mix(static_cast<std::uint64_t>(cairo_pattern_get_filter(p)));
    double r, g, b, a;
    switch (type) {
        case CAIRO_PATTERN_TYPE_SOLID:
            cairo_pattern_get_rgba(p, &r, &g, &b, &a);
            for (double v : {r, g, b, a})
                Mix(v);
            break;
        case CAIRO_PATTERN_TYPE_SURFACE: {
            cairo_surface_t* s = nullptr;
            cairo_pattern_get_surface(p, &s);
            MixSurface(s);
            break;
        }
        case CAIRO_PATTERN_TYPE_LINEAR:
        case CAIRO_PATTERN_TYPE_RADIAL: {
            // A linear gradient fills four of the six and leaves the rest 0. The type mixed above
            // keeps it apart from a radial one.
            double v[6] = {};
            if (type == CAIRO_PATTERN_TYPE_LINEAR)
                cairo_pattern_get_linear_points(p, &v[0], &v[1], &v[2], &v[3]);
            else
                cairo_pattern_get_radial_circles(p, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            for (double x : v)
                Mix(x);
            int stops = 0;
            cairo_pattern_get_color_stop_count(p, &stops);
            for (int i = 0; i < stops; ++i) {
                double offset;
                cairo_pattern_get_color_stop_rgba(p, i, &offset, &r, &g, &b, &a);
                for (double x : {offset, r, g, b, a})
                    Mix(x);
            }
            break;
        }
        default:
            Mix(static_cast<const void*>(p));  // anything else counts as new every time
            break;
    }
}

// Leaves out the matrix and the source, so the caller has to mix the image and its place itself,
// as MeasureCopy does.
void DrawMeasure::MixOperatorAndClip(cairo_t* cr) {
    Mix(static_cast<std::uint64_t>(cairo_get_operator(cr)));
    const PixelBox c = SurfaceClip(cr);
    for (double v : {c.x0, c.y0, c.x1, c.y1})
        Mix(v);
}

void DrawMeasure::AddWholePixels(cairo_t* cr, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) {
        // Another operator (which may touch pixels outside the image) is measured as before.
        cairo_save(cr);
        // AddUserBox maps its box through the context's matrix, so that must be the identity for x
        // and y to stay surface pixels. This way also clears exact_.
        cairo_identity_matrix(cr);
        AddUserBox(cr, x, y, x + w, y + h);
        cairo_restore(cr);
        return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    // The image's box cut to the clip: an image at x = 10 with w = 20 under a clip from 15 to 100
    // gives 15 to 30. If nothing is left, neither the box nor exact_ changes.
    PixelBox b{std::max<double>(x, cx0), std::max<double>(y, cy0), std::min<double>(x + w, cx1),
               std::min<double>(y + h, cy1)};
    if (!b.empty()) {
        // Only a clip of whole-pixel rectangles keeps the copy exact under another clip.
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
        // Cairo returns an error status when the clip cannot be given as rectangles, for instance
        // when it was cut by a curve. The loop is then skipped and the copy counts as inexact, but
        // the list must still be destroyed.
        bool whole = list->status == CAIRO_STATUS_SUCCESS;
        for (int i = 0; whole && i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            for (double v : {r.x, r.y, r.width, r.height})
                whole = whole && v == std::floor(v);
        }
        cairo_rectangle_list_destroy(list);
        // Once false, this stays false until Reset, so a single inexact operation makes the whole
        // piece inexact.
        exact_ = exact_ && whole;
        box_.Add(b);
    }
    cairo_restore(cr);
}

void DrawMeasure::AddUserBox(cairo_t* cr, double x0, double y0, double x1, double y1) {
    exact_ = false;
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    // The box's corners on the surface, then cut to the clip's box there.
    double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    // Starts inside out so that the first corner sets every side. All four corners are needed
    // because the matrix may turn the box: a 10 by 10 square turned by 45 degrees about its corner
    // spans about -7.07 to 7.07 across and 0 to 14.14 down.
    PixelBox b{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        b.x0 = std::min(b.x0, xs[i]);
        b.y0 = std::min(b.y0, ys[i]);
        b.x1 = std::max(b.x1, xs[i]);
        b.y1 = std::max(b.y1, ys[i]);
    }
    // The clip's extents are in user space too and get the same treatment. Under a turned matrix
    // the result can be larger than the real clip, never smaller.
    double cxs[4] = {cx0, cx1, cx1, cx0}, cys[4] = {cy0, cy0, cy1, cy1};
    PixelBox c{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &cxs[i], &cys[i]);
        c.x0 = std::min(c.x0, cxs[i]);
        c.y0 = std::min(c.y0, cys[i]);
        c.x1 = std::max(c.x1, cxs[i]);
        c.y1 = std::max(c.y1, cys[i]);
    }
    // The fringe is added before the cut, so it cannot reach past the clip: 10 to 20 under a clip
    // from 0 to 21 becomes 8 to 21.
    b.x0 = std::max(b.x0 - kFringe, c.x0);
    b.y0 = std::max(b.y0 - kFringe, c.y0);
    b.x1 = std::min(b.x1 + kFringe, c.x1);
    b.y1 = std::min(b.y1 + kFringe, c.y1);
    if (!std::isfinite(b.x0) || !std::isfinite(b.y0) || !std::isfinite(b.x1) ||
        !std::isfinite(b.y1))
        b = c;
    box_.Add(b);
}

namespace {

void MixPath(DrawMeasure& m, cairo_t* cr) {
    cairo_path_t* path = cairo_copy_path(cr);
    for (int i = 0; i < path->num_data; ++i) {
        const cairo_path_data_t& d = path->data[i];
        m.Mix(static_cast<std::uint64_t>(d.header.type));
        m.Mix(static_cast<std::uint64_t>(d.header.length));
        // The header's length counts the header itself, so the points sit at 1 to length - 1. A
        // curve has length 4, with three points and the next header at i + 4; a close has length 1
        // and no points.
        for (int k = 1; k < d.header.length; ++k) {
            m.Mix(path->data[i + k].point.x);
            m.Mix(path->data[i + k].point.y);
        }
        // One less than the length, because the loop's own ++i adds the last step.
        i += d.header.length - 1;
    }
    cairo_path_destroy(path);
}

// A source image that does not repeat, landing on the surface at a whole-pixel place without
// being scaled or turned: measured as the pixels it is copied to.
bool WholePixelImage(cairo_t* cr, DrawMeasure* m) {
    cairo_pattern_t* p = cairo_get_source(cr);
    cairo_surface_t* s = nullptr;
    if (cairo_pattern_get_type(p) != CAIRO_PATTERN_TYPE_SURFACE ||
        cairo_pattern_get_extend(p) != CAIRO_EXTEND_NONE ||
        cairo_pattern_get_surface(p, &s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    cairo_matrix_t toDevice, device;  // pattern space -> user space -> the surface
    cairo_pattern_get_matrix(p, &toDevice);
    // A pattern's matrix leads from user space to the pattern, so it is inverted first. For an
    // image set at (30, 40) under a context moved by (5, 0), the inverse moves by (30, 40) and the
    // product by (35, 40).
    if (cairo_matrix_invert(&toDevice) != CAIRO_STATUS_SUCCESS) return false;
    cairo_get_matrix(cr, &device);
    cairo_matrix_multiply(&toDevice, &toDevice, &device);
    // The limit keeps the casts to int below in range; NaN and infinity fail the test as well.
    const auto whole = [](double v) { return v == std::floor(v) && std::abs(v) < 1e9; };
    if (toDevice.xx != 1.0 || toDevice.yy != 1.0 || toDevice.xy != 0.0 || toDevice.yx != 0.0 ||
        !whole(toDevice.x0) || !whole(toDevice.y0))
        return false;
    m->AddWholePixels(cr, static_cast<int>(toDevice.x0), static_cast<int>(toDevice.y0),
                      cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    return true;
}

// A colour painted over a clip whose box is whole pixels (a camera's clear): measured as those
// pixels.
bool WholePixelColour(cairo_t* cr, DrawMeasure* m) {
    if (cairo_pattern_get_type(cairo_get_source(cr)) != CAIRO_PATTERN_TYPE_SOLID) return false;
    const PixelBox c = SurfaceClip(cr);
    // Sides within 1e9 keep the width and height at 2e9 at most, which still fits an int. A box of
    // whole pixels may still belong to a clip of another shape; AddWholePixels checks that through
    // the rectangle list.
    for (double v : {c.x0, c.y0, c.x1, c.y1})
        if (v != std::floor(v) || std::abs(v) > 1e9) return false;
    m->AddWholePixels(cr, static_cast<int>(c.x0), static_cast<int>(c.y0),
                      static_cast<int>(c.x1 - c.x0), static_cast<int>(c.y1 - c.y0));
    return true;
}

}  // namespace

void Fill(cairo_t* cr) {
    DrawMeasure* m = DrawMeasure::Of(cr);
    if (!m) return cairo_fill(cr);
    // Each kind of operation mixes its own number first, so a fill and a stroke of the same path
    // differ. PaintUnit and MeasureCopy use 5 and 7, so a new kind needs a number not yet taken.
    m->Mix(std::uint64_t{1});
    m->MixState(cr);
    m->Mix(static_cast<std::uint64_t>(cairo_get_fill_rule(cr)));
    MixPath(*m, cr);
    // The path's own box holds its fill (curves within their control points), and costs far
    // less to find than the exact fill's.
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    if (x1 > x0 && y1 > y0) m->AddUserBox(cr, x0, y0, x1, y1);
    // cairo_fill clears the path, so measuring must do so too; otherwise the next shape would be
    // added to this one and both runs would differ.
    cairo_new_path(cr);
}

void Stroke(cairo_t* cr) {
    DrawMeasure* m = DrawMeasure::Of(cr);
    if (!m) return cairo_stroke(cr);
    m->Mix(std::uint64_t{2});
    m->MixState(cr);
    m->Mix(cairo_get_line_width(cr));
    m->Mix(static_cast<std::uint64_t>(cairo_get_line_cap(cr)));
    m->Mix(static_cast<std::uint64_t>(cairo_get_line_join(cr)));
    MixPath(*m, cr);
    double x0, y0, x1, y1;
    // The path's own box is not enough here, since the line's width reaches beyond it: a level
    // line has a path box of no height but still paints.
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    if (x1 > x0 && y1 > y0) m->AddUserBox(cr, x0, y0, x1, y1);
    cairo_new_path(cr);
}

void Paint(cairo_t* cr, double alpha) {
    DrawMeasure* m = DrawMeasure::Of(cr);
    if (!m) {
        if (alpha >= 1.0) return cairo_paint(cr);
        return cairo_paint_with_alpha(cr, alpha);
    }
    m->Mix(std::uint64_t{3});
    m->MixState(cr);
    m->Mix(alpha);
    // The fingerprint is complete by now; these two only decide the box and whether it is exact.
    // When neither fits, the box is worked out below and goes through AddUserBox.
    if (WholePixelImage(cr, m) || WholePixelColour(cr, m)) return;
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    // An image that does not repeat touches only its own rectangle.
    cairo_pattern_t* p = cairo_get_source(cr);
    cairo_surface_t* s = nullptr;
    if (cairo_pattern_get_type(p) == CAIRO_PATTERN_TYPE_SURFACE &&
        cairo_pattern_get_extend(p) == CAIRO_EXTEND_NONE &&
        cairo_pattern_get_surface(p, &s) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_matrix_t toUser;  // pattern space -> user space
        cairo_pattern_get_matrix(p, &toUser);
        // If the matrix cannot be inverted, the box stays the whole clip, which is the widest the
        // paint can reach.
        if (cairo_matrix_invert(&toUser) == CAIRO_STATUS_SUCCESS) {
            const double w = cairo_image_surface_get_width(s);
            const double h = cairo_image_surface_get_height(s);
            double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
            double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
            for (int i = 0; i < 4; ++i) {
                // Image corners go to user space, where the clip's extents already are. With a
                // pattern matrix scaling by 2, a 100 by 50 image covers 50 by 25 units.
                cairo_matrix_transform_point(&toUser, &xs[i], &ys[i]);
                bx0 = std::min(bx0, xs[i]);
                by0 = std::min(by0, ys[i]);
                bx1 = std::max(bx1, xs[i]);
                by1 = std::max(by1, ys[i]);
            }
            x0 = std::max(x0, bx0);
            y0 = std::max(y0, by0);
            x1 = std::min(x1, bx1);
            y1 = std::min(y1, by1);
        }
    }
    if (x1 > x0 && y1 > y0) m->AddUserBox(cr, x0, y0, x1, y1);
}

void MaskSurface(cairo_t* cr, cairo_surface_t* mask, double x, double y) {
    DrawMeasure* m = DrawMeasure::Of(cr);
    if (!m) return cairo_mask_surface(cr, mask, x, y);
    m->Mix(std::uint64_t{4});
    m->MixState(cr);
    m->MixSurface(mask);
    m->Mix(x);
    m->Mix(y);
    // One mask pixel is one user unit, so under a matrix scaling by 2 a mask 10 wide covers 20
    // surface pixels before the fringe.
    if (cairo_surface_get_type(mask) == CAIRO_SURFACE_TYPE_IMAGE)
        m->AddUserBox(cr, x, y, x + cairo_image_surface_get_width(mask),
                      y + cairo_image_surface_get_height(mask));
}

}  // namespace eng::platform
