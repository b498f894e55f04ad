#pragma once
// Round particles without a path each: the antialiased disc of a size (in quarter pixels) at a
// place within a pixel (in quarter pixels) is painted once into a small alpha mask and kept, and
// each particle is its colour through that mask at whole pixels. A few hundred sparks then cost
// a few hundred small copies rather than as many paths filled.
#include <cairo.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>

#include "engine/platform/Surface.h"

namespace eng::platform {

class DiscMasks {
  public:
    static constexpr float kMaxDiameter = 64.0f;  // larger discs are filled as paths
    static constexpr std::size_t kMaxMasks = 4096;

    // The mask of a disc `diameter` surface pixels wide centred at `centre` (surface pixels), and
    // in *at the whole-pixel place of its top-left corner. Null when the disc is too large.
    cairo_surface_t* Get(glm::vec2 centre, float diameter, glm::ivec2* at);

    std::size_t size() const { return masks_.size(); }

  private:
    std::unordered_map<std::uint32_t, SurfacePtr> masks_;
};

}  // namespace eng::platform
