#pragma once
// Owning handles for Cairo image surfaces and contexts, and small helpers around them.
#include <cairo.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Color.h"

namespace eng::platform {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A cleared ARGB32 surface (at least 1x1).
SurfacePtr MakeSurface(int width, int height);

// The colour of one pixel, un-premultiplied; Clear outside the surface.
Color ReadPixel(cairo_surface_t* surface, int x, int y);

// Multiplies every pixel's colour by the tint's red, green and blue (alpha is left alone) into a
// new surface.
SurfacePtr TintedCopy(cairo_surface_t* source, const Color& tint);

// Tints whose colour is white need no tinted copy.
bool IsWhite(const Color& c);

// 0xRRGGBB of a colour's channels (for telling tints apart).
std::uint32_t TintKey(const Color& c);

// The last few tinted copies of one image (a widget's normal, pressed and disabled looks, say),
// the most recently used first.
class TintedCopies {
  public:
    static constexpr std::size_t kKeep = 4;
    cairo_surface_t* Get(cairo_surface_t* source, const Color& tint);
    void Clear() { copies_.clear(); }
    std::size_t size() const { return copies_.size(); }

  private:
    struct Copy {
        std::uint32_t key;
        SurfacePtr surface;
    };
    std::vector<Copy> copies_;
};

// The affine matrix taking (0,0) to `origin`, (w,0) to `xEnd` and (0,h) to `yEnd`. False when it
// would be singular (Cairo stops drawing for good after a singular matrix).
bool AffineFrom(glm::vec2 origin, glm::vec2 xEnd, glm::vec2 yEnd, float w, float h,
                cairo_matrix_t* out);

}  // namespace eng::platform
