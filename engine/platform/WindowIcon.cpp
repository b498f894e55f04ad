/*
 * Rasterizes a vector picture into a square SDL surface, pixel by pixel, and sets it as a window's
 * icon.
 */
#include "engine/platform/WindowIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/PictureFile.h"

namespace eng::platform {

namespace {

// Clamped before scaling so that out-of-range values cannot wrap in eight bits; 0.5 gives 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// The caller owns the result and frees it with SDL_FreeSurface; null when SDL cannot create it.
SDL_Surface* IconSurface(const VectorPicture& picture, int side) {
    SurfacePtr raster = RasterizePicture(picture, side, side);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return nullptr;
    // Cairo keeps colours premultiplied by alpha; SDL's icons take them straight.
    for (int y = 0; y < side; ++y) {
        // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < side; ++x) {
            const Color c = ReadPixel(raster.get(), x, y);
            row[x] =
                SDL_MapRGBA(icon->format, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        }
    }
    return icon;
}

// With no window, or no icon surface, nothing is changed.
void SetWindowIcon(SDL_Window* window, const VectorPicture& picture) {
    if (!window) return;
    if (SDL_Surface* icon = IconSurface(picture, kWindowIconSide)) {
        SDL_SetWindowIcon(window, icon);  // SDL keeps its own copy
        SDL_FreeSurface(icon);
    }
}

}  // namespace eng::platform
