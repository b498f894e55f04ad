/*
 * Works on Cairo ARGB32 image surfaces, whose pixels are 32-bit words with colour already
 * multiplied by alpha, and builds the matrix that places a picture. TintedCopies keeps recoloured
 * copies in a short list, most recently used first, keyed by TintKey and filled by TintedCopy.
 * Code that touches pixel memory directly flushes the surface before reading and marks it dirty
 * after writing.
 */
#include "engine/platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::platform {

SurfacePtr MakeSurface(int width, int height) {
    return SurfacePtr(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height)));
}

Color ReadPixel(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    if (x < 0 || y < 0 || x >= w || y >= h) return Color::Clear();
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    const float a = ((p >> 24) & 0xff) / 255.0f;
    if (a <= 0.0f) return Color::Clear();
    // Dividing by alpha undoes the premultiplying: 0x80400000 has alpha 128/255 and red 64/255, so
    // red reads as 0.5.
    const auto channel = [&](int shift) {
        return std::min(1.0f, ((p >> shift) & 0xff) / 255.0f / a);
    };
    return {channel(16), channel(8), channel(0), a};
}

SurfacePtr TintedCopy(cairo_surface_t* source, const Color& tint) {
    cairo_surface_flush(source);
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    SurfacePtr out = MakeSurface(w, h);
    const int inStride = cairo_image_surface_get_stride(source);
    const int outStride = cairo_image_surface_get_stride(out.get());
    const unsigned char* in = cairo_image_surface_get_data(source);
    unsigned char* dst = cairo_image_surface_get_data(out.get());
    // Factors run from 0 to 256, not 255, so that a tint of 1.0 leaves a channel as it was after
    // the shift by 8; 0.5 gives 128 and turns 200 into 100. The tint's alpha is not used.
    const auto factor = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f));
    };
    const std::uint32_t fr = factor(tint.r), fg = factor(tint.g), fb = factor(tint.b);
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(in + y * inStride);
        auto* d = reinterpret_cast<std::uint32_t*>(dst + y * outStride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = s[x];
            // Premultiplied channels stay premultiplied when scaled down.
            const std::uint32_t r = (((p >> 16) & 0xff) * fr) >> 8;
            const std::uint32_t g = (((p >> 8) & 0xff) * fg) >> 8;
            const std::uint32_t b = ((p & 0xff) * fb) >> 8;
            d[x] = (p & 0xff000000u) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
                   std::min(b, 255u);
        }
    }
    cairo_surface_mark_dirty(out.get());
    return out;
}

// Tints that round to the same bytes share a key: (1, 0.5, 0) gives 0xff8000. Alpha is left out,
// as TintedCopy ignores it.
std::uint32_t TintKey(const Color& c) {
    const auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// The key does not include the source, so one TintedCopies must serve a single unchanging picture.
// The returned surface belongs to the list and may be dropped by a later call.
cairo_surface_t* TintedCopies::Get(cairo_surface_t* source, const Color& tint) {
    const std::uint32_t key = TintKey(tint);
    auto it =
        std::find_if(copies_.begin(), copies_.end(), [key](const Copy& c) { return c.key == key; });
    if (it == copies_.end()) {
        if (copies_.size() >= kKeep) copies_.pop_back();
        copies_.insert(copies_.begin(), Copy{key, TintedCopy(source, tint)});
    } else if (it != copies_.begin()) {
        std::rotate(copies_.begin(), it, it + 1);
    }
    return copies_.front().surface.get();
}

bool IsWhite(const Color& c) {
    return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f;
}

// Maps (0, 0) to origin, (w, 0) to xEnd and (0, h) to yEnd. With origin (10, 20), xEnd (110, 20)
// and w 50, one step in x moves by (2, 0).
bool AffineFrom(glm::vec2 origin, glm::vec2 xEnd, glm::vec2 yEnd, float w, float h,
                cairo_matrix_t* out) {
    if (std::abs(w) < 1e-9f || std::abs(h) < 1e-9f) return false;
    const glm::vec2 ex = (xEnd - origin) / w;
    const glm::vec2 ey = (yEnd - origin) / h;
    const double det = static_cast<double>(ex.x) * ey.y - static_cast<double>(ex.y) * ey.x;
    // A shape squashed flat has no inverse, and Cairo puts a context given such a matrix into an
    // error state.
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;
    cairo_matrix_init(out, ex.x, ex.y, ey.x, ey.y, origin.x, origin.y);
    return true;
}

}  // namespace eng::platform
