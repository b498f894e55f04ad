/*
 * Keeps painted copies of vector pictures so that the same drawing is not run again each frame.
 * RasterSize and TurnIsSteady watch how each picture's size and turn change from frame to frame,
 * while Raster and TurnedRaster keep the finished surfaces in one shared map. Memos keyed by the
 * picture's address stand before the maps and save building string keys; they point into the maps,
 * so erasing there means dropping them too. EndFrame has to close each frame, since it advances
 * the count by which everything ages.
 */
#include "engine/platform/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/CairoPainter.h"

namespace eng::platform {

// Up to 8 pixels a size goes to the next whole pixel, above that to the next quarter power of two:
// 100 gives 2^6.75, rounded up to 108. The negated test also sends NaN to 1.
int PictureCache::StepUp(float pixels) {
    if (!(pixels > 1.0f)) return 1;
    if (pixels <= 8.0f) return static_cast<int>(std::ceil(pixels));
    // The small subtraction keeps rounding error from lifting an exact step to the next one.
    const double steps = std::ceil(std::log2(pixels) * 4.0 - 1e-9);
    return std::min(kMaxSide, static_cast<int>(std::ceil(std::exp2(steps / 4.0))));
}

// Finds the watch for a picture's name and drawer, making it if needed; `first` tells the caller
// to fill in a new one. The name is compared as well as the address because a different picture
// may later live at that address. The kept pointer stays good while entries are added, as std::map
// does not move its nodes.
template <class Watch>
Watch& PictureCache::WatchOf(
    std::map<std::pair<const VectorPicture*, const void*>, WatchMemo<Watch>>& memos,
    std::map<std::pair<std::string, const void*>, Watch>& watches, const VectorPicture& picture,
    const void* drawer, bool* first) {
    WatchMemo<Watch>& memo = memos[{&picture, drawer}];
    *first = false;
    if (!memo.watch || memo.name != picture.name) {
        auto [it, added] = watches.try_emplace({picture.name, drawer});
        *first = added;
        memo = {picture.name, &it->second};
    }
    return *memo.watch;
}

// Gives the size to rasterize at: exact at rest, stepped while moving. If a width grows 100, 101,
// 102 in successive frames, 101 counts as a single change and stays exact, but 102 becomes 108,
// and that one raster then serves up to 107.
glm::ivec2 PictureCache::RasterSize(const VectorPicture& picture, const void* drawer, float w,
                                    float h) {
    const auto side = [](float v) {
        return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxSide);
    };
    const glm::ivec2 exact{side(w), side(h)};
    bool first = false;
    Motion& m = WatchOf(motionMemos_, motion_, picture, drawer, &first);
    m.lastUsed = frame_;
    if (first) {
        m.lastSize = exact;
        m.changedAt = frame_ - kSteadyFrames;  // a picture seen for the first time is at rest
        m.moving = false;
        return exact;
    }
    if (exact == m.lastSize) {
        if (frame_ - m.changedAt >= kSteadyFrames) m.moving = false;  // it has come to rest
    } else {
        // One change after a rest (a resized window) is drawn exactly at once; a second change
        // soon after means the picture is moving.
        m.moving = picture.cacheable && frame_ - m.changedAt < kSteadyFrames;
        m.lastSize = exact;
        m.changedAt = frame_;
    }
    // A size already rasterized costs nothing: take it exactly.
    if (!m.moving || HasRaster(picture, exact)) return exact;
    return {StepUp(w), StepUp(h)};
}

bool PictureCache::HasRaster(const VectorPicture& picture, glm::ivec2 size) {
    // Asked every frame for every moving picture, whose exact size is mostly not kept: the answer
    // is remembered per picture object until a raster is added (or the sweep forgets it).
    if (auto m = rasterMemos_.find(&picture); m != rasterMemos_.end() && m->second.entry &&
                                              m->second.w == size.x && m->second.h == size.y &&
                                              m->second.name == picture.name)
        return true;
    AbsentMemo& absent = absentMemos_[&picture];
    // The count of additions works as a version: sweeping only removes entries, so a "no" stays
    // true until something is added.
    if (absent.added == entriesAdded_ && absent.size == size && absent.name == picture.name)
        return false;
    if (entries_.contains(picture.CacheKey(size.x, size.y))) return true;
    absent = {picture.name, size, entriesAdded_};
    return false;
}

// Entries must not be added without raising the count, or HasRaster would keep giving an outdated
// "no".
PictureCache::Entry& PictureCache::Entered(const std::string& key) {
    auto [it, added] = entries_.try_emplace(key);
    if (added) ++entriesAdded_;
    return it->second;
}

SurfacePtr PictureCache::Paint(const VectorPicture& picture, int w, int h) {
    SurfacePtr s = MakeSurface(w, h);
    if (picture.draw) {
        ContextPtr cr(cairo_create(s.get()));
        CairoPainter painter(cr.get());
        picture.PaintInto(painter, w, h);
    }
    cairo_surface_flush(s.get());
    ++rasterizations_;
    return s;
}

// The surface returned still belongs to the cache. That of an uncacheable picture is painted on
// each call and lasts until EndFrame; others last until their entry is swept or cleared.
cairo_surface_t* PictureCache::Raster(const VectorPicture& picture, int w, int h,
                                      const Color& tint) {
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    if (!picture.cacheable) {
        SurfacePtr s = Paint(picture, w, h);
        if (!IsWhite(tint)) s = TintedCopy(s.get(), tint);
        frameOnly_.push_back(std::move(s));
        return frameOnly_.back().get();
    }
    RasterMemo& memo = rasterMemos_[&picture];
    if (!memo.entry || memo.w != w || memo.h != h || memo.name != picture.name)
        memo = {picture.name, w, h, &Entered(picture.CacheKey(w, h))};
    Entry& e = *memo.entry;
    e.lastUsed = frame_;
    if (!e.raster) e.raster = Paint(picture, w, h);
    if (IsWhite(tint)) return e.raster.get();
    // Tints are made from the plain raster, so a new colour does not run the picture's drawing
    // again.
    return e.tinted.Get(e.raster.get(), tint);
}

namespace {

// The linear part in steps of 1/8 pixel: turns that differ by less look the same.
glm::ivec4 Quantized(const cairo_matrix_t& m) {
    // For example 10.28 and 10.30 both give 82, while 10.35 gives 83.
    const auto q = [](double v) { return static_cast<int>(std::lround(v * 8.0)); };
    return {q(m.xx), q(m.yx), q(m.xy), q(m.yy)};
}

}  // namespace

// True once the quantized turn has stayed the same for kSteadyFrames, or at once for a cacheable
// picture just seen. Uncacheable pictures are never steady.
bool PictureCache::TurnIsSteady(const VectorPicture& picture, const void* drawer,
                                const cairo_matrix_t& linear) {
    const glm::ivec4 now = Quantized(linear);
    bool first = false;
    Turn& t = WatchOf(turnMemos_, turns_, picture, drawer, &first);
    t.lastUsed = frame_;
    if (first) {
        t.last = now;
        t.changedAt = frame_ - kSteadyFrames;  // first seen: at rest
    } else if (now != t.last) {
        t.last = now;
        t.changedAt = frame_;
    }
    return picture.cacheable && frame_ - t.changedAt >= kSteadyFrames;
}

// Paints the picture already turned, with `linear` mapping the unit square to pixels; it must
// carry no translation, as the box ignores it. `corner` receives where the square's origin falls
// in the raster. Returns null when a new raster is needed but this frame's allowance is used up,
// so callers need another way to draw.
cairo_surface_t* PictureCache::TurnedRaster(const VectorPicture& picture,
                                            const cairo_matrix_t& linear, const Color& tint,
                                            glm::vec2* corner) {
    // The box of the turned unit square.
    const double xs[4] = {0, linear.xx, linear.xy, linear.xx + linear.xy};
    const double ys[4] = {0, linear.yx, linear.yy, linear.yx + linear.yy};
    const double minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
    const double minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
    // A 100x100 picture turned by 45 degrees spans 141.4 pixels, which gives 142 and one spare:
    // 143.
    const int w = std::clamp(static_cast<int>(std::ceil(maxX - minX)) + 1, 1, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(maxY - minY)) + 1, 1, kMaxSide);
    *corner = {static_cast<float>(-minX), static_cast<float>(-minY)};
    const glm::ivec4 q = Quantized(linear);
    TurnedMemo& memo = turnedMemos_[&picture];
    if (!memo.entry || memo.w != w || memo.h != h || memo.turn != q || memo.name != picture.name) {
        // The turn is part of the key because different turns can have boxes of the same size, and
        // the mark keeps these apart from upright rasters in the same map.
        const std::string key = picture.CacheKey(w, h) + "~" + std::to_string(q.x) + "," +
                                std::to_string(q.y) + "," + std::to_string(q.z) + "," +
                                std::to_string(q.w);
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            // Leaves before the memo is written, so a later frame looks again with a fresh
            // allowance. Turns already in the map cost nothing.
            if (turnedLeft_ <= 0) return nullptr;
            --turnedLeft_;
            found = entries_.try_emplace(key).first;
            ++entriesAdded_;
        }
        memo = {picture.name, w, h, q, &found->second};
    }
    Entry& e = *memo.entry;
    e.lastUsed = frame_;
    if (!e.raster) {
        e.raster = MakeSurface(w, h);
        if (picture.draw && picture.size.x > 0 && picture.size.y > 0) {
            ContextPtr cr(cairo_create(e.raster.get()));
            // Cairo applies these to points in reverse: picture units shrink to the unit square,
            // are turned, then shifted so that nothing lies at negative coordinates.
            cairo_translate(cr.get(), -minX, -minY);
            cairo_transform(cr.get(), &linear);
            cairo_scale(cr.get(), 1.0 / picture.size.x, 1.0 / picture.size.y);
            CairoPainter painter(cr.get());
            picture.draw(painter);
        }
        cairo_surface_flush(e.raster.get());
        ++rasterizations_;
    }
    if (IsWhite(tint)) return e.raster.get();
    return e.tinted.Get(e.raster.get(), tint);
}

void PictureCache::EndFrame() {
    frameOnly_.clear();
    turnedLeft_ = kTurnedPerFrame;
    // Nothing can be unused long enough before the oldest use left after the last sweep has
    // aged past kKeepFrames (uses only get newer), so the maps are not walked every frame.
    if (frame_ >= nextSweep_) {
        std::int64_t oldest = frame_;
        const auto sweep = [&](auto& map) {
            std::erase_if(map, [&](const auto& kv) {
                if (frame_ - kv.second.lastUsed > kKeepFrames) return true;
                oldest = std::min(oldest, kv.second.lastUsed);
                return false;
            });
        };
        sweep(entries_);
        sweep(motion_);
        sweep(turns_);
        // The memos may point at entries just erased, so they go in the same step; the next use
        // finds the surviving entries again by key.
        ForgetMemos();
        // An entry last used in frame 100 is first old enough at 100 + kKeepFrames + 1. With empty
        // maps `oldest` stays at the current frame, and later uses can only be newer.
        nextSweep_ = oldest + kKeepFrames + 1;
    }
    ++frame_;
}

void PictureCache::ForgetMemos() {
    rasterMemos_.clear();
    motionMemos_.clear();
    turnMemos_.clear();
    turnedMemos_.clear();
    absentMemos_.clear();
}

// Surfaces handed out earlier must not be used after this, since the entries that hold them are
// gone.
void PictureCache::Clear() {
    ForgetMemos();
    entries_.clear();
    motion_.clear();
    turns_.clear();
    frameOnly_.clear();
    nextSweep_ = 0;
}

}  // namespace eng::platform
