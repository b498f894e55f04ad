/*
 * Hands out antialiased discs as small alpha masks, so that discs which agree to a quarter pixel
 * in size and offset share one surface.
 */
#include "engine/platform/DiscMasks.h"

#include <cmath>

namespace eng::platform {

// The masks stay owned by masks_, and a later call may empty that map, so a returned pointer
// should be used before the next Get.
cairo_surface_t* DiscMasks::Get(glm::vec2 centre, float diameter, glm::ivec2* at) {
    // The negated test turns away NaN as well as zero and negative sizes.
    if (!(diameter > 0.0f) || diameter > kMaxDiameter) return nullptr;
    const int quarters = std::max(1, static_cast<int>(std::lround(diameter * 4.0f)));
    const double d = quarters / 4.0;
    // The top-left of the disc's box: a whole pixel and a step of a quarter pixel past it.
    const auto split = [](double v, int* whole) {
        double w = std::floor(v);
        // A fraction such as 0.9 rounds to four quarters, which is carried into the next whole
        // pixel.
        int q = static_cast<int>(std::lround((v - w) * 4.0));
        if (q == 4) {
            q = 0;
            w += 1.0;
        }
        *whole = static_cast<int>(w);
        return q;
    };
    const int qx = split(centre.x - d / 2, &at->x);
    const int qy = split(centre.y - d / 2, &at->y);
    // The offsets are 0 to 3, so they fit their four bits and never run into the size.
    const std::uint32_t key = static_cast<std::uint32_t>(quarters) << 8 | qx << 4 | qy;
    auto found = masks_.find(key);
    if (found != masks_.end()) return found->second.get();
    if (masks_.size() >= kMaxMasks) masks_.clear();
    const int side = static_cast<int>(std::ceil(d)) + 1;
    SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, side, side));
    cairo_t* cr = cairo_create(mask.get());
    cairo_arc(cr, qx / 4.0 + d / 2, qy / 4.0 + d / 2, d / 2, 0.0, 2.0 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask.get());
    return masks_.emplace(key, std::move(mask)).first->second.get();
}

}  // namespace eng::platform
