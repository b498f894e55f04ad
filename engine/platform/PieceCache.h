#pragma once
// Pieces that cost much to paint and seldom change (a text, a line of many strokes): each
// drawer's last look is kept as a raster and copied at whole pixels while the look stays. The
// look is a fingerprint the drawer makes of its own fields (text, size, colours, points...); the
// cache adds the context's turn and scale and where the piece's anchor falls within a pixel, so a
// piece moved by whole pixels keeps its raster. A look that changes again within kSteadyFrames
// (an animation) is painted directly until it rests, rather than rasterized every frame.
// While a DrawMeasure is attached, a piece with its raster made is measured by its look and
// place (no layout); any other is drawn as it is, to be measured.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/platform/Surface.h"

namespace eng::platform {

class PieceCache {
  public:
    static constexpr std::int64_t kSteadyFrames = 4;
    static constexpr std::int64_t kKeepFrames = 600;

    // Paints `draw` (which draws in the context's current space) for `drawer`, from the kept
    // raster when `look` and the placement of (anchorX, anchorY) (user space) allow.
    void Draw(cairo_t* cr, const void* drawer, std::uint64_t look, double anchorX, double anchorY,
              const std::function<void(cairo_t*)>& draw);

    void EndFrame();
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    // Times a piece was painted into a raster, since the start.
    std::int64_t rasterizations() const { return rasterizations_; }

  private:
    struct Entry {
        std::uint64_t key = 0;
        SurfacePtr raster;  // null when not made yet or when there is nothing to show
        bool made = false;
        int x = 0, y = 0;  // the raster's top-left from the anchor's whole pixel
        std::int64_t changedAt = 0;
        std::int64_t lastUsed = 0;
    };
    std::unordered_map<const void*, Entry> entries_;
    std::int64_t frame_ = 0;
    std::int64_t rasterizations_ = 0;
};

}  // namespace eng::platform
