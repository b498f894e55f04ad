/*
 * Compares the draw lists of two frames and works out which pixel rectangles to paint again.
 * ChangedRects pairs the pieces of both lists, marks the boxes of those that differ, and hands the
 * marks to Settle, which joins overlaps and falls back to the whole bounds when too much is
 * covered. Nothing is kept between calls, so the caller supplies both lists each time.
 */
#include "engine/platform/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace eng::platform {

namespace {

using PieceId = std::pair<const void*, int>;  // the key and which of its pieces

// Numbers repeated keys in list order: keys A, B, A become (A,0), (B,0), (A,1), so the second A of
// one frame is paired with the second A of the other.
std::vector<PieceId> Ids(const std::vector<DrawnPiece>& pieces) {
    std::map<const void*, int> seen;
    std::vector<PieceId> ids;
    ids.reserve(pieces.size());
    for (const DrawnPiece& p : pieces)
        ids.emplace_back(p.key, seen[p.key]++);
    return ids;
}

std::optional<PixelRect> ToPixels(const PixelBox& b, const PixelRect& bounds) {
    if (b.empty()) return std::nullopt;
    // Rounding goes outwards so that partly covered edge pixels are included: a box from 1.2 to
    // 3.5 gives x 1 and width 3. The clamp to bounds may leave nothing, which the test below
    // catches.
    const int x0 = std::max(bounds.x, static_cast<int>(std::floor(b.x0)));
    const int y0 = std::max(bounds.y, static_cast<int>(std::floor(b.y0)));
    const int x1 = std::min(bounds.x + bounds.w, static_cast<int>(std::ceil(b.x1)));
    const int y1 = std::min(bounds.y + bounds.h, static_cast<int>(std::ceil(b.y1)));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // The comparisons are strict, so rectangles that only share an edge stay separate.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool SameKeys(const std::vector<DrawnPiece>& a, const std::vector<DrawnPiece>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key) return false;
    return true;
}

}  // namespace

std::vector<PixelRect> MergeRects(std::vector<PixelRect> rects, std::size_t most) {
    bool merged = true;
    // A union can reach a rectangle that neither of its parts touched, so the scan starts over
    // after each join and ends only when a full pass finds no overlap.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (Overlap(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    if (rects.size() > most) {
        PixelRect all = rects.front();
        for (const PixelRect& r : rects)
            all = Union(all, r);
        rects = {all};
    }
    return rects;
}

namespace {

// The marked rectangles joined; when most of the picture changed, one rectangle over all of it
// costs less than many.
std::vector<PixelRect> Settle(std::vector<PixelRect> rects, const PixelRect& bounds) {
    rects = MergeRects(std::move(rects));
    long area = 0;
    for (const PixelRect& r : rects)
        area += static_cast<long>(r.w) * r.h;
    // The joined rectangles no longer overlap, so no pixel is counted twice. The limit is strictly
    // over 70%: in bounds of 100x100, an area of 7000 keeps its rectangles and 7001 gives the
    // whole bounds.
    if (area * 10 > static_cast<long>(bounds.w) * bounds.h * 7) return {bounds};
    return rects;
}

}  // namespace

std::optional<std::vector<PixelRect>> ChangedRects(const std::vector<DrawnPiece>& before,
                                                   const std::vector<DrawnPiece>& now,
                                                   const PixelRect& bounds) {
    std::vector<PixelRect> rects;
    const auto mark = [&](const PixelBox& b) {
        if (auto r = ToPixels(b, bounds)) rects.push_back(*r);
    };
    if (SameKeys(before, now)) {
        // The usual frame: the same pieces in the same order, some of them changed.
        for (std::size_t i = 0; i < now.size(); ++i)
            if (before[i].fingerprint != now[i].fingerprint) {
                // The old box must be painted to clear what the piece left behind, the new one to
                // show it where it is now.
                mark(before[i].box);
                mark(now[i].box);
            }
        return Settle(std::move(rects), bounds);
    }
    // Pieces came, went or moved in the list, so they are matched by identity instead of by index.
    const std::vector<PieceId> beforeIds = Ids(before), nowIds = Ids(now);
    std::map<PieceId, std::size_t> where;
    for (std::size_t i = 0; i < beforeIds.size(); ++i)
        where.emplace(beforeIds[i], i);
    std::vector<bool> kept(before.size(), false);
    std::size_t last = 0;
    bool first = true;
    for (std::size_t i = 0; i < now.size(); ++i) {
        auto it = where.find(nowIds[i]);
        if (it == where.end()) {
            mark(now[i].box);  // new
            continue;
        }
        // Matched pieces must keep rising places in `before`. From A, B, C to A, C the places are
        // 0, 2 and the walk goes on; from A, B to B, A they are 1, 0 and the whole frame is drawn
        // again.
        const std::size_t j = it->second;
        // Two pieces that swapped places may have swapped which one is on top.
        if (!first && j < last) return std::nullopt;
        first = false;
        last = j;
        kept[j] = true;
        if (before[j].fingerprint != now[i].fingerprint) {
            mark(before[j].box);
            mark(now[i].box);
        }
    }
    for (std::size_t j = 0; j < before.size(); ++j)
        if (!kept[j]) mark(before[j].box);  // gone
    return Settle(std::move(rects), bounds);
}

}  // namespace eng::platform
