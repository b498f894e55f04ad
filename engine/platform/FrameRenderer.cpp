#include "engine/platform/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/platform/DrawMeasure.h"
#include "engine/platform/DrawTarget.h"
#include "engine/platform/HostOverlay.h"
#include "engine/platform/UiDrawer.h"
#include "engine/platform/WorldDrawer.h"
#include "engine/render/Screen.h"

namespace eng::platform {

namespace {

const SimulatedHost* HostOf(Engine& engine) {
    if (auto* bridge = engine.GetSubsystem<HostBridge>()) return bridge->hostAs<SimulatedHost>();
    return nullptr;
}

}  // namespace

void FrameRenderer::Render(Engine& engine, int width, int height) {
    Render(engine.scene(), HostOf(engine), width, height);
}

void FrameRenderer::RenderInto(Engine& engine, std::uint8_t* pixels, int width, int height,
                               int stride) {
    bool fresh = false;
    if (!surface_ || pixels != outside_ || width != this->width() || height != this->height() ||
        stride != this->stride()) {
        surface_.reset(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width,
                                                           height, stride));
        outside_ = pixels;
        fresh = true;
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
            surface_.reset();  // pixels Cairo cannot draw into: a picture of our own, then
            outside_ = nullptr;
            Render(engine, width, height);
            return;
        }
    }
    RenderFrame(engine.scene(), HostOf(engine), fresh);
}

void FrameRenderer::TrackChanges(bool on) {
    tracking_ = on;
    lastPieces_.clear();
    lastLooks_.clear();
}

void FrameRenderer::Render(const Scene& scene, const SimulatedHost* host, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    bool fresh = false;
    if (!surface_ || outside_ || cairo_image_surface_get_width(surface_.get()) != width ||
        cairo_image_surface_get_height(surface_.get()) != height) {
        surface_ = MakeSurface(width, height);
        outside_ = nullptr;
        fresh = true;
    }
    RenderFrame(scene, host, fresh);
}

void FrameRenderer::RenderFrame(const Scene& scene, const SimulatedHost* host, bool fresh) {
    const int width = this->width(), height = this->height();
    // A scene where nearly everything changes every frame (a mini-game in full motion) gains
    // nothing from measuring: after a run of such frames it is drawn whole for a while.
    const bool measuring = tracking_ && resting_ == 0;
    if (resting_ > 0) {
        --resting_;
        lastPieces_.clear();
        lastLooks_.clear();
    }
    bool whole = !measuring || lastPieces_.empty() || fresh;
    if (fresh) layer_.reset();
    const Letterbox box = Letterbox::Fit(width, height, Screen::width(), Screen::height());
    if (!(box.viewport == box_.viewport) || box.logicalWidth != box_.logicalWidth ||
        box.logicalHeight != box_.logicalHeight) {
        whole = true;
        layer_.reset();
    }
    box_ = box;
    // The phone's screens are drawn over everything while they show: the whole frame then, and
    // once more when they go.
    const bool overlay = HostOverlay::Visible(host);
    if (overlay || overlayShown_) whole = true;
    overlayShown_ = overlay;

    ContextPtr cr(cairo_create(surface_.get()));
    DrawTarget target;
    target.cr = cr.get();
    target.scale = static_cast<float>(box_.viewport.w) / box_.logicalWidth;
    target.screenWidth = static_cast<float>(box_.logicalWidth);
    target.screenHeight = static_cast<float>(box_.logicalHeight);
    target.pictures = &pictures_;
    target.textures = &textures_;
    target.pieces = &pieceCache_;
    target.discs = &discs_;
    target.walk = &walk_;

    // The draw list is taken in the game screen's space, as it is drawn.
    cairo_save(cr.get());
    cairo_translate(cr.get(), box_.viewport.x, box_.viewport.y);
    steps_.clear();
    CollectWorld(target, scene, steps_);
    CollectInterface(target, scene, steps_);
    if (measuring) {
        DrawMeasure measure;
        DrawMeasure::Attach(cr.get(), &measure);
        pieces_.resize(steps_.size());
        looks_.resize(steps_.size());
        lookSince_.resize(steps_.size());
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            // A piece whose look has stayed the same for kSettledFrames paints what it painted
            // before: its last measure still holds. (The settling lets the picture caches come to
            // rest on the raster they keep for it.)
            const std::uint64_t look = steps_[i].look;
            const bool sameLook = look != 0 && i < lastPieces_.size() && i < lastLooks_.size() &&
                                  lastPieces_[i].key == steps_[i].key && lastLooks_[i] == look;
            if (!sameLook) lookSince_[i] = frame_;
            const bool settled = sameLook && frame_ - lookSince_[i] >= kSettledFrames &&
                                 i < stillSince_.size() &&
                                 frame_ - stillSince_[i] >= kSettledFrames;
            looks_[i] = look;
            if (settled) {
                pieces_[i] = lastPieces_[i];
                continue;
            }
            measure.Reset();
            cairo_save(cr.get());
            steps_[i].draw(target);
            cairo_restore(cr.get());
            pieces_[i] = {steps_[i].key, measure.fingerprint(), measure.box(),
                          measure.clipsExactly()};
        }
        DrawMeasure::Attach(cr.get(), nullptr);
    }
    cairo_restore(cr.get());

    const PixelRect all{0, 0, width, height};
    changed_.clear();
    if (!whole) {
        auto rects = ChangedRects(lastPieces_, pieces_, box_.viewport);
        if (rects && !(rects->size() == 1 && rects->front() == box_.viewport))
            changed_ = std::move(*rects);
        else
            whole = true;
        busy_ = whole ? busy_ + 1 : 0;
        if (busy_ >= kBusyFrames) {
            busy_ = 0;
            resting_ = kRestFrames;
        }
    }
    const std::size_t layered = measuring && !overlay ? ValidLayerPieces() : 0;
    if (layered > 0 && (whole || !changed_.empty())) ++framesOverLayer_;
    if (whole && layered > 0) {
        // The layer, and the pieces above it drawn whole over it.
        CopyAreas(target.cr, layer_.get(), {all});
        DrawPieces(target, nullptr, nullptr, layered, steps_.size());
        changed_ = {all};
    } else if (whole) {
        DrawWhole(target, host, overlay);
        changed_ = {all};
    } else {
        if (!changed_.empty()) DrawAreas(target, changed_, layered);
    }
    if (measuring) {
        stillSince_.resize(pieces_.size());
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const bool same = i < lastPieces_.size() && lastPieces_[i].key == pieces_[i].key &&
                              lastPieces_[i].fingerprint == pieces_[i].fingerprint;
            if (!same) stillSince_[i] = frame_;
        }
        // Pieces that came to rest at the bottom of the list go into the layer (at most once
        // every kStillFrames, so pieces settling one by one do not remake it every frame).
        const std::size_t still = overlay ? 0 : StillPieces();
        if (still >= 2 && still > layered && frame_ - layerMadeAt_ >= kStillFrames)
            MakeLayer(target, still);
        std::swap(lastPieces_, pieces_);
        std::swap(lastLooks_, looks_);
    }
    steps_.clear();
    // The scratch picture is a whole frame's memory: let go when the areas keep being drawn in
    // place.
    if (scratch_ && frame_ - scratchUsedAt_ > kKeepScratchFrames) scratch_.reset();
    ++frame_;

    cr.reset();
    cairo_surface_flush(surface_.get());
    pictures_.EndFrame();
    textures_.EndFrame();
    pieceCache_.EndFrame();
}

PixelRect FrameRenderer::CoveredByRoom() const {
    const PixelRect& v = box_.viewport;
    // The game's screen on the surface, at the scale the frame is drawn with (RenderFrame).
    const float scale = static_cast<float>(v.w) / box_.logicalWidth;
    const auto whole = [](float side) { return static_cast<int>(std::floor(side + 1e-3f)); };
    return {v.x, v.y, std::min(v.w, whole(box_.logicalWidth * scale)),
            std::min(v.h, whole(box_.logicalHeight * scale))};
}

void FrameRenderer::PaintBlack(cairo_t* cr, int width, int height) const {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (!steps_.empty() && steps_.front().coversScreen) {
        // An opaque room covers the picture: only the bars beside it are painted black, and the
        // edge row or column it covers only in part (a picture of a shape the window does not
        // divide evenly), which would otherwise keep what the last frame left there.
        const PixelRect v = CoveredByRoom();
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_rectangle(cr, v.x + v.w, v.y, -v.w, v.h);  // the other way round: a hole
        cairo_fill(cr);
    } else {
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void FrameRenderer::DrawWhole(DrawTarget& target, const SimulatedHost* host, bool overlay) {
    PaintBlack(target.cr, width(), height());
    DrawPieces(target, nullptr, overlay ? host : nullptr, 0, steps_.size());
}

std::size_t FrameRenderer::ValidLayerPieces() const {
    if (!layer_ || layerPieces_.size() > pieces_.size()) return 0;
    for (std::size_t i = 0; i < layerPieces_.size(); ++i)
        if (layerPieces_[i].key != pieces_[i].key ||
            layerPieces_[i].fingerprint != pieces_[i].fingerprint)
            return 0;
    return layerPieces_.size();
}

std::size_t FrameRenderer::StillPieces() const {
    std::size_t n = 0;
    while (n < stillSince_.size() && frame_ - stillSince_[n] >= kStillFrames)
        ++n;
    return n;
}

void FrameRenderer::MakeLayer(DrawTarget& target, std::size_t count) {
    const int w = width(), h = height();
    if (!layer_ || cairo_image_surface_get_width(layer_.get()) != w ||
        cairo_image_surface_get_height(layer_.get()) != h)
        layer_ = MakeSurface(w, h);
    ContextPtr cr(cairo_create(layer_.get()));
    DrawTarget onLayer = target;
    onLayer.cr = cr.get();
    PaintBlack(cr.get(), w, h);
    DrawPieces(onLayer, nullptr, nullptr, 0, count);
    cr.reset();
    cairo_surface_flush(layer_.get());
    layerPieces_.assign(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(count));
    layerMadeAt_ = frame_;
}

void FrameRenderer::CopyAreas(cairo_t* cr, cairo_surface_t* from,
                              const std::vector<PixelRect>& areas) {
    cairo_surface_t* to = cairo_get_target(cr);
    const auto format = CAIRO_FORMAT_ARGB32;
    const int w = cairo_image_surface_get_width(to), h = cairo_image_surface_get_height(to);
    if (cairo_image_surface_get_format(from) == format &&
        cairo_image_surface_get_format(to) == format && cairo_image_surface_get_width(from) == w &&
        cairo_image_surface_get_height(from) == h) {
        // Two pictures of the same kind and size: the areas' rows are copied as they are,
        // which is all Cairo would do, without its path and compositing set-up.
        cairo_surface_flush(from);
        cairo_surface_flush(to);
        const std::uint8_t* src = cairo_image_surface_get_data(from);
        std::uint8_t* dst = cairo_image_surface_get_data(to);
        const int srcStride = cairo_image_surface_get_stride(from);
        const int dstStride = cairo_image_surface_get_stride(to);
        for (const PixelRect& r : areas) {
            const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
            const int x1 = std::min(w, r.x + r.w), y1 = std::min(h, r.y + r.h);
            if (x1 <= x0 || y1 <= y0) continue;
            for (int y = y0; y < y1; ++y)
                std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstStride + 4 * x0,
                            src + static_cast<std::ptrdiff_t>(y) * srcStride + 4 * x0,
                            static_cast<std::size_t>(4 * (x1 - x0)));
            cairo_surface_mark_dirty_rectangle(to, x0, y0, x1 - x0, y1 - y0);
        }
        return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    for (const PixelRect& r : areas)
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_fill(cr);
    cairo_restore(cr);
}

bool FrameRenderer::GrowOverPieces(std::vector<PixelRect>& areas, std::size_t from) const {
    const PixelRect& v = box_.viewport;
    // A few rounds at most: each one joins the pieces that reach out of the areas into them.
    for (int round = 0; round < kGrowRounds; ++round) {
        bool grown = false;
        for (std::size_t i = from; i < steps_.size(); ++i) {
            const PixelBox& b = pieces_[i].box;
            // A piece cut exactly by a clip is drawn only where the areas are.
            if (b.empty() || pieces_[i].clipsExactly) continue;
            // The piece's whole pixels, cut to the game's screen (all that is drawn of it).
            const int x0 = std::max(v.x, static_cast<int>(std::floor(b.x0)));
            const int y0 = std::max(v.y, static_cast<int>(std::floor(b.y0)));
            const int x1 = std::min(v.x + v.w, static_cast<int>(std::ceil(b.x1)));
            const int y1 = std::min(v.y + v.h, static_cast<int>(std::ceil(b.y1)));
            if (x1 <= x0 || y1 <= y0) continue;
            bool touches = false, within = false;
            for (const PixelRect& a : areas) {
                if (b.x1 > a.x && b.x0 < a.x + a.w && b.y1 > a.y && b.y0 < a.y + a.h)
                    touches = true;
                if (x0 >= a.x && y0 >= a.y && x1 <= a.x + a.w && y1 <= a.y + a.h) within = true;
            }
            if (touches && !within) {
                areas.push_back({x0, y0, x1 - x0, y1 - y0});
                grown = true;
            }
        }
        if (!grown) return true;
        areas = MergeRects(std::move(areas));
    }
    return false;
}

void FrameRenderer::DrawAreas(DrawTarget& target, std::vector<PixelRect>& areas, std::size_t from) {
    const auto pixels = [](const std::vector<PixelRect>& rects) {
        long n = 0;
        for (const PixelRect& r : rects)
            n += static_cast<long>(r.w) * r.h;
        return n;
    };
    std::vector<PixelRect> grown = areas;
    if (GrowOverPieces(grown, from) && pixels(grown) <= 2 * pixels(areas)) {
        // The areas grown until every piece reaching into them lies inside one (but for pieces
        // copied at whole pixels, which are cut to the areas exactly): drawn straight onto the
        // frame under a clip of the areas, those pieces touch no pixel outside them, so no
        // scratch picture is needed. What the grown parts show is what they showed: drawn again
        // from the same pieces. (Areas that would grow past twice their size, under a large
        // piece, are drawn on the scratch picture instead.)
        areas = std::move(grown);
        if (from > 0) {
            CopyAreas(target.cr, layer_.get(), areas);
        } else {
            cairo_save(target.cr);
            cairo_identity_matrix(target.cr);
            for (const PixelRect& a : areas)
                cairo_rectangle(target.cr, a.x, a.y, a.w, a.h);
            cairo_clip(target.cr);
            PaintBlack(target.cr, width(), height());
            cairo_restore(target.cr);
        }
        DrawPieces(target, &areas, nullptr, from, steps_.size(), false, true);
        ++framesInPlace_;
        return;
    }
    // Cairo's pixels under a clip are not always those it paints without one (filtered images
    // come out a shade apart), so the pieces that reach into the areas are drawn whole, as in a
    // full frame, on a scratch picture, and only the areas are copied into the frame. Over the
    // still layer, the areas start as a copy of it and only the pieces above it are drawn.
    const int w = cairo_image_surface_get_width(surface_.get());
    const int h = cairo_image_surface_get_height(surface_.get());
    if (!scratch_ || cairo_image_surface_get_width(scratch_.get()) != w ||
        cairo_image_surface_get_height(scratch_.get()) != h)
        scratch_ = MakeSurface(w, h);
    scratchUsedAt_ = frame_;
    ContextPtr cr(cairo_create(scratch_.get()));
    if (from > 0) CopyAreas(cr.get(), layer_.get(), areas);
    DrawTarget onScratch = target;
    onScratch.cr = cr.get();
    DrawPieces(onScratch, &areas, nullptr, from, steps_.size(), true);
    cr.reset();
    cairo_surface_flush(scratch_.get());
    CopyAreas(target.cr, scratch_.get(), areas);
}

void FrameRenderer::DrawPieces(DrawTarget& target, const std::vector<PixelRect>* areas,
                               const SimulatedHost* overlay, std::size_t from, std::size_t to,
                               bool blackUnder, bool clipToAreas) {
    cairo_t* cr = target.cr;
    // The pieces to draw: all, or those that reach into an area; black under all they touch.
    std::vector<std::size_t> drawn;
    PixelBox reach;
    const auto touches = [areas](const PixelBox& b) {
        for (const PixelRect& a : *areas)
            if (b.x1 > a.x && b.x0 < a.x + a.w && b.y1 > a.y && b.y0 < a.y + a.h) return true;
        return false;
    };
    for (std::size_t i = from; i < to; ++i) {
        if (areas) {
            const PixelBox& b = pieces_[i].box;
            if (b.empty() || !touches(b)) continue;
            reach.Add(b);
        }
        drawn.push_back(i);
    }
    cairo_save(cr);
    if (areas && from == 0 && blackUnder) {
        for (const PixelRect& a : *areas)
            reach.Add({static_cast<double>(a.x), static_cast<double>(a.y),
                       static_cast<double>(a.x + a.w), static_cast<double>(a.y + a.h)});
        const double x0 = std::floor(reach.x0), y0 = std::floor(reach.y0);
        cairo_rectangle(cr, x0, y0, std::ceil(reach.x1) - x0, std::ceil(reach.y1) - y0);
        cairo_clip(cr);
        PaintBlack(cr, width(), height());
        cairo_restore(cr);
        cairo_save(cr);
    }
    if (areas && clipToAreas) {
        for (const PixelRect& a : *areas)
            cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    } else {
        cairo_rectangle(cr, box_.viewport.x, box_.viewport.y, box_.viewport.w, box_.viewport.h);
    }
    cairo_clip(cr);
    cairo_translate(cr, box_.viewport.x, box_.viewport.y);
    for (std::size_t i : drawn) {
        cairo_save(cr);
        steps_[i].draw(target);
        cairo_restore(cr);
    }
    if (overlay) HostOverlay::Draw(target, *overlay);
    cairo_restore(cr);
}

int FrameRenderer::width() const {
    return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0;
}
int FrameRenderer::height() const {
    return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0;
}
const std::uint8_t* FrameRenderer::data() const {
    return surface_ ? cairo_image_surface_get_data(surface_.get()) : nullptr;
}
int FrameRenderer::stride() const {
    return surface_ ? cairo_image_surface_get_stride(surface_.get()) : 0;
}

bool FrameRenderer::WritePng(const std::string& path, std::string* error) const {
    if (!surface_) {
        if (error) *error = "nothing drawn yet";
        return false;
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace eng::platform
