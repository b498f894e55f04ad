#pragma once
// What every drawing step shares: the Cairo context of the frame, how logical screen pixels map
// onto it, and the raster caches.
//
// The frame's surface shows the game's screen (Screen.h: logical pixels, origin bottom-left,
// y up) scaled by `scale`; Cairo's own space is y down, so a screen point (x, y) lands at
// (x * scale, (screenHeight - y) * scale).
#include <cairo.h>

#include <glm/glm.hpp>
#include <optional>

#include "engine/platform/PictureCache.h"
#include "engine/platform/TextureCache.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace eng::platform {

class DiscMasks;
class PieceCache;

struct DrawTarget {
    cairo_t* cr = nullptr;
    float scale = 1.0f;
    float screenWidth = 540.0f;
    float screenHeight = 960.0f;
    PictureCache* pictures = nullptr;
    TextureCache* textures = nullptr;
    PieceCache* pieces = nullptr;  // without: texts and lines are painted afresh each time
    DiscMasks* discs = nullptr;    // without: round particles are filled as paths

    glm::vec2 ToSurface(glm::vec2 screen) const {
        return {screen.x * scale, (screenHeight - screen.y) * scale};
    }
    // A screen rectangle as x, y, w, h on the surface (y down).
    void RectPath(const Rect& screenRect) const;
};

// A picture or texture region ready to paint: the surface and the part of it to show (pixels).
struct ImageSource {
    cairo_surface_t* surface = nullptr;
    double x = 0, y = 0, w = 0, h = 0;
};

// The part `region` (texture pixels, origin bottom-left) of a texture, rasterized for a drawn size
// of `drawn` surface pixels and tinted. Nothing when the texture has neither picture nor pixels.
std::optional<ImageSource> TextureRegion(DrawTarget& t, const Texture& texture, const Rect& region,
                                         glm::vec2 drawn, const Color& tint, const void* drawer);
// A whole picture rasterized for a drawn size.
ImageSource PictureImage(DrawTarget& t, const VectorPicture& picture, glm::vec2 drawn,
                         const Color& tint, const void* drawer);

// Paints the source over the unit square (0,0)-(1,1) of `unit` (a matrix from the unit square,
// y down, to the surface), with an alpha.
void PaintUnit(DrawTarget& t, const cairo_matrix_t& unit, const ImageSource& src, float alpha);

// Paints a picture over the unit square. Upright, it comes from the raster of its drawn size;
// turned or mirrored and holding still, from a raster painted turned (both copied at whole
// pixels); turning, from its upright raster turned while it is copied.
void PaintPicture(DrawTarget& t, const cairo_matrix_t& unit, const VectorPicture& picture,
                  const Color& tint, float alpha, const void* drawer);

// Paints a repeating texture over the unit square: texture coordinates are uv * tiling + offset
// (v up, as materials have them), so a changing offset scrolls it.
void PaintTiled(DrawTarget& t, const cairo_matrix_t& unit, cairo_surface_t* whole, glm::vec2 tiling,
                glm::vec2 offset, bool repeat, float alpha);

// Fills the unit square with a colour.
void FillUnit(DrawTarget& t, const cairo_matrix_t& unit, const Color& color);

// The length in surface pixels of the unit square's two sides.
glm::vec2 UnitSides(const cairo_matrix_t& unit);

}  // namespace eng::platform
