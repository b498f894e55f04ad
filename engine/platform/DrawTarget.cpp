#include "engine/platform/DrawTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/CairoPainter.h"
#include "engine/platform/DrawMeasure.h"
#include "engine/render/Texture.h"

namespace eng::platform {

void DrawTarget::RectPath(const Rect& r) const {
    const glm::vec2 topLeft = ToSurface({r.x, r.yMax()});
    cairo_rectangle(cr, topLeft.x, topLeft.y, r.width * scale, r.height * scale);
}

glm::vec2 UnitSides(const cairo_matrix_t& m) {
    return {static_cast<float>(std::hypot(m.xx, m.yx)), static_cast<float>(std::hypot(m.xy, m.yy))};
}

ImageSource PictureImage(DrawTarget& t, const VectorPicture& picture, glm::vec2 drawn,
                         const Color& tint, const void* drawer) {
    const glm::ivec2 size = t.pictures->RasterSize(picture, drawer, drawn.x, drawn.y);
    ImageSource src;
    src.surface = t.pictures->Raster(picture, size.x, size.y, tint);
    src.w = size.x;
    src.h = size.y;
    return src;
}

std::optional<ImageSource> TextureRegion(DrawTarget& t, const Texture& texture, const Rect& region,
                                         glm::vec2 drawn, const Color& tint, const void* drawer) {
    if (texture.width <= 0 || texture.height <= 0) return std::nullopt;
    const Rect r =
        region.width > 0 && region.height > 0
            ? region
            : Rect{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    ImageSource src;
    double kx = 1.0, ky = 1.0;  // raster pixels per texture pixel
    if (texture.HasPixels()) {
        src.surface = t.textures->Pixels(texture, tint);
    } else if (texture.picture) {
        // The whole picture is rasterized so that the region comes out at the drawn size.
        const glm::vec2 whole{drawn.x * texture.width / r.width,
                              drawn.y * texture.height / r.height};
        const ImageSource pic = PictureImage(t, *texture.picture, whole, tint, drawer);
        src.surface = pic.surface;
        kx = pic.w / texture.width;
        ky = pic.h / texture.height;
    }
    if (!src.surface) return std::nullopt;
    src.x = r.x * kx;
    src.y = (texture.height - r.yMax()) * ky;
    src.w = r.width * kx;
    src.h = r.height * ky;
    return src;
}

namespace {

// Paints the current source over the unit square of the current matrix. Filling the square
// keeps the work to the square's own pixels; a see-through paint is bounded by a clip.
void PaintSquare(cairo_t* cr, float alpha) {
    cairo_rectangle(cr, 0, 0, 1, 1);
    if (alpha >= 0.999f) {
        Fill(cr);
        return;
    }
    cairo_clip(cr);
    Paint(cr, alpha);
}

}  // namespace

namespace {

// Whether the unit square lands upright (not turned or mirrored) on the device, within half a
// pixel of the source's size in each direction; then *at is the whole pixel its corner is
// copied to.
bool SnapsToPixels(cairo_t* cr, const cairo_matrix_t& unit, const ImageSource& src,
                   glm::dvec2* at) {
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    cairo_matrix_multiply(&device, &unit, &device);
    if (!(std::abs(device.xy) < 1e-6 && std::abs(device.yx) < 1e-6 && device.xx > 0 &&
          device.yy > 0 && std::abs(device.xx - src.w) <= 0.5 &&
          std::abs(device.yy - src.h) <= 0.5))
        return false;
    double ox = unit.x0, oy = unit.y0;
    cairo_user_to_device(cr, &ox, &oy);
    *at = {std::round(ox), std::round(oy)};
    return true;
}

// The source's pixels copied at whole pixels (SnapsToPixels): measured as the image, its part,
// the alpha and the pixels it lands on, not the square's exact place, which moves a fraction of
// a pixel while the copy stays where it is. False where the part is not whole pixels.
bool MeasureCopy(DrawMeasure& measure, cairo_t* cr, const ImageSource& src, glm::dvec2 at,
                 float alpha) {
    const auto whole = [](double v) { return v == std::floor(v); };
    if (!whole(src.x) || !whole(src.y) || !whole(src.w) || !whole(src.h) || src.x < 0 ||
        src.y < 0 || std::abs(at.x) > 1e9 || std::abs(at.y) > 1e9)
        return false;
    const int sw = cairo_image_surface_get_width(src.surface);
    const int sh = cairo_image_surface_get_height(src.surface);
    if (src.x + src.w > sw || src.y + src.h > sh) return false;
    // Uncut, the whole image is shown (its part reaches over all of it).
    const bool uncut = src.x <= 0 && src.y <= 0 && src.w >= sw && src.h >= sh;
    measure.Mix(std::uint64_t{7});
    measure.MixOperatorAndClip(cr);
    measure.MixSurface(src.surface);
    for (double v :
         {src.x, src.y, src.w, src.h, at.x, at.y, static_cast<double>(std::min(alpha, 1.0f))})
        measure.Mix(v);
    measure.AddWholePixels(cr, static_cast<int>(at.x), static_cast<int>(at.y),
                           uncut ? sw : static_cast<int>(src.w),
                           uncut ? sh : static_cast<int>(src.h));
    return true;
}

}  // namespace

void PaintUnit(DrawTarget& t, const cairo_matrix_t& unit, const ImageSource& src, float alpha) {
    if (!src.surface || src.w <= 0 || src.h <= 0 || alpha <= 0.0f) return;
    cairo_t* cr = t.cr;
    glm::dvec2 at;
    const bool snaps = SnapsToPixels(cr, unit, src, &at);
    if (DrawMeasure* measure = DrawMeasure::Of(cr)) {
        if (snaps && MeasureCopy(*measure, cr, src, at, alpha)) return;
        // The image's own place and pixels (a part cut out below would be new every frame).
        cairo_save(cr);
        cairo_transform(cr, &unit);
        measure->Mix(std::uint64_t{5});
        measure->MixState(cr);
        measure->MixSurface(src.surface);
        for (double v : {src.x, src.y, src.w, src.h, static_cast<double>(alpha)})
            measure->Mix(v);
        measure->AddUserBox(cr, 0, 0, 1, 1);
        cairo_restore(cr);
        return;
    }
    const double sw = cairo_image_surface_get_width(src.surface);
    const double sh = cairo_image_surface_get_height(src.surface);
    // A part of a larger image (a sprite sheet) is cut out, so its neighbours never bleed in.
    cairo_surface_t* part = src.surface;
    double x = src.x, y = src.y;
    const bool whole = x <= 0 && y <= 0 && src.w >= sw && src.h >= sh;
    if (!whole) {
        part = cairo_surface_create_for_rectangle(src.surface, x, y, src.w, src.h);
        x = y = 0;
    }
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(part);
    cairo_matrix_t m;  // unit square -> source pixels
    cairo_matrix_init(&m, src.w, 0, 0, src.h, x, y);
    if (snaps) {
        // Upright and drawn within half a pixel of its raster's size: a plain copy of the
        // raster's pixels at a whole-pixel place, as sharp as it was painted.
        cairo_identity_matrix(cr);
        cairo_matrix_init_translate(&m, x - at.x, y - at.y);
    } else {
        cairo_transform(cr, &unit);
    }
    cairo_pattern_set_matrix(p, &m);
    // The image alone bounds the paint: one composite of its pixels, turned or not (a clip or a
    // path here would make Cairo build a mask for every picture).
    cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, p);
    cairo_paint_with_alpha(cr, std::min(alpha, 1.0f));
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    if (!whole) cairo_surface_destroy(part);
}

void PaintPicture(DrawTarget& t, const cairo_matrix_t& unit, const VectorPicture& picture,
                  const Color& tint, float alpha, const void* drawer) {
    if (alpha <= 0.0f) return;
    cairo_matrix_t device;
    cairo_get_matrix(t.cr, &device);
    cairo_matrix_multiply(&device, &unit, &device);
    const bool upright =
        std::abs(device.xy) < 1e-6 && std::abs(device.yx) < 1e-6 && device.xx > 0 && device.yy > 0;
    cairo_matrix_t linear = device;
    linear.x0 = linear.y0 = 0;
    glm::vec2 corner;
    cairo_surface_t* raster = nullptr;
    if (!upright && t.pictures->TurnIsSteady(picture, drawer, linear))
        raster = t.pictures->TurnedRaster(picture, linear, tint, &corner);
    if (!raster) {
        PaintUnit(t, unit, PictureImage(t, picture, UnitSides(unit), tint, drawer), alpha);
        return;
    }
    cairo_save(t.cr);
    cairo_identity_matrix(t.cr);
    cairo_set_source_surface(t.cr, raster, std::round(device.x0 - corner.x),
                             std::round(device.y0 - corner.y));
    Paint(t.cr, std::min(alpha, 1.0f));
    cairo_restore(t.cr);
}

void PaintTiled(DrawTarget& t, const cairo_matrix_t& unit, cairo_surface_t* whole, glm::vec2 tiling,
                glm::vec2 offset, bool repeat, float alpha) {
    if (!whole || alpha <= 0.0f) return;
    const double w = cairo_image_surface_get_width(whole);
    const double h = cairo_image_surface_get_height(whole);
    cairo_t* cr = t.cr;
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(whole);
    // (u, s) with s = 1 - v down the square: px = w (tx u + ox), py = h (1 - ty (1 - s) - oy).
    const double ox = repeat ? offset.x - std::floor(offset.x) : offset.x;
    const double oy = repeat ? offset.y - std::floor(offset.y) : offset.y;
    cairo_matrix_t m;
    cairo_matrix_init(&m, w * tiling.x, 0, 0, h * tiling.y, w * ox, h * (1.0 - tiling.y - oy));
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    cairo_matrix_multiply(&device, &unit, &device);
    const bool upright =
        std::abs(device.xy) < 1e-6 && std::abs(device.yx) < 1e-6 && device.xx > 0 && device.yy > 0;
    if (upright && std::abs(device.xx - m.xx) <= 0.5 && std::abs(device.yy - m.yy) <= 0.5) {
        // Upright with one tile pixel to a surface pixel (a wall, a floor, a scrolling road):
        // the tiles are copied at whole pixels into the square's whole-pixel box, with no
        // filtering, which is many times cheaper than sampling them through a transform.
        const double x0 = std::round(device.x0), y0 = std::round(device.y0);
        const double x1 = std::round(device.x0 + device.xx);
        const double y1 = std::round(device.y0 + device.yy);
        cairo_identity_matrix(cr);
        cairo_matrix_init_translate(&m, std::round(m.x0) - x0, std::round(m.y0) - y0);
        cairo_pattern_set_matrix(p, &m);
        cairo_pattern_set_extend(p, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        if (alpha >= 0.999f) {
            Fill(cr);
        } else {
            cairo_clip(cr);
            Paint(cr, alpha);
        }
        cairo_pattern_destroy(p);
        cairo_restore(cr);
        return;
    }
    cairo_transform(cr, &unit);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_extend(p, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, p);
    PaintSquare(cr, std::min(alpha, 1.0f));
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void FillUnit(DrawTarget& t, const cairo_matrix_t& unit, const Color& color) {
    if (color.a <= 0.0f) return;
    cairo_save(t.cr);
    cairo_transform(t.cr, &unit);
    cairo_rectangle(t.cr, 0, 0, 1, 1);
    SetSourceColor(t.cr, color);
    Fill(t.cr);
    cairo_restore(t.cr);
}

}  // namespace eng::platform
