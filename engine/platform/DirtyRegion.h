#pragma once
// Which parts of the frame to draw again: the draw lists of the last frame and of this one, each
// piece with the fingerprint and box its measure gave (DrawMeasure.h), compared piece by piece.
// A piece that changed, appeared or went away marks its old and new boxes; pieces that kept their
// order and fingerprint mark nothing. When the order itself changed, everything is drawn again.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/DrawMeasure.h"
#include "engine/platform/Letterbox.h"

namespace eng::platform {

struct DrawnPiece {
    const void* key = nullptr;  // what drew it; the same key twice in a list is two pieces
    std::uint64_t fingerprint = 0;
    PixelBox box;
    bool clipsExactly = false;  // may be drawn in part, cut by a clip (DrawMeasure::clipsExactly)
};

// The rectangles of `bounds` (whole pixels, few and not overlapping much) that cover every change
// from `before` to `now`; empty when nothing changed; nothing when everything must be drawn.
std::optional<std::vector<PixelRect>> ChangedRects(const std::vector<DrawnPiece>& before,
                                                   const std::vector<DrawnPiece>& now,
                                                   const PixelRect& bounds);

// Joins overlapping rectangles (and all of them into one past `most`).
std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, std::size_t most = 8);

}  // namespace eng::platform
