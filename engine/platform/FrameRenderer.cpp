#include "engine/platform/FrameRenderer.h"

#include <cmath>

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

void FrameRenderer::Render(Engine& engine, int width, int height) {
    const SimulatedHost* host = nullptr;
    if (auto* bridge = engine.GetSubsystem<HostBridge>()) host = bridge->hostAs<SimulatedHost>();
    Render(engine.scene(), host, width, height);
}

void FrameRenderer::TrackChanges(bool on) {
    tracking_ = on;
    lastPieces_.clear();
}

void FrameRenderer::Render(const Scene& scene, const SimulatedHost* host, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // A scene where nearly everything changes every frame (a mini-game in full motion) gains
    // nothing from measuring: after a run of such frames it is drawn whole for a while.
    const bool measuring = tracking_ && resting_ == 0;
    if (resting_ > 0) {
        --resting_;
        lastPieces_.clear();
    }
    bool whole = !measuring || lastPieces_.empty();
    if (!surface_ || cairo_image_surface_get_width(surface_.get()) != width ||
        cairo_image_surface_get_height(surface_.get()) != height) {
        surface_ = MakeSurface(width, height);
        whole = true;
    }
    const Letterbox box = Letterbox::Fit(width, height, Screen::width(), Screen::height());
    if (!(box.viewport == box_.viewport) || box.logicalWidth != box_.logicalWidth ||
        box.logicalHeight != box_.logicalHeight)
        whole = true;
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
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            measure.Reset();
            cairo_save(cr.get());
            steps_[i].draw(target);
            cairo_restore(cr.get());
            pieces_[i] = {steps_[i].key, measure.fingerprint(), measure.box()};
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
    if (whole) {
        DrawSteps(target, nullptr, host, overlay);
        changed_ = {all};
    } else {
        for (const PixelRect& r : changed_)
            DrawSteps(target, &r, host, false);
    }
    if (measuring) std::swap(lastPieces_, pieces_);
    steps_.clear();

    cr.reset();
    cairo_surface_flush(surface_.get());
    pictures_.EndFrame();
    textures_.EndFrame();
}

void FrameRenderer::DrawSteps(DrawTarget& target, const PixelRect* area, const SimulatedHost* host,
                              bool overlay) {
    if (!area) {
        DrawInto(target, nullptr, host, overlay);
        return;
    }
    // Cairo's pixels under a clip are not always those it paints without one (filtered images
    // come out a shade apart), so the pieces that reach into the area are drawn whole, as in a
    // full frame, on a scratch picture, and only the area is copied into the frame.
    const int w = cairo_image_surface_get_width(surface_.get());
    const int h = cairo_image_surface_get_height(surface_.get());
    if (!scratch_ || cairo_image_surface_get_width(scratch_.get()) != w ||
        cairo_image_surface_get_height(scratch_.get()) != h)
        scratch_ = MakeSurface(w, h);
    ContextPtr cr(cairo_create(scratch_.get()));
    DrawTarget onScratch = target;
    onScratch.cr = cr.get();
    DrawInto(onScratch, area, host, false);
    cr.reset();
    cairo_surface_flush(scratch_.get());
    cairo_t* out = target.cr;
    cairo_save(out);
    cairo_identity_matrix(out);
    cairo_reset_clip(out);
    cairo_rectangle(out, area->x, area->y, area->w, area->h);
    cairo_set_operator(out, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(out, scratch_.get(), 0, 0);
    cairo_fill(out);
    cairo_restore(out);
}

void FrameRenderer::DrawInto(DrawTarget& target, const PixelRect* area, const SimulatedHost* host,
                             bool overlay) {
    cairo_t* cr = target.cr;
    // The pieces to draw: all, or those that reach into the area; black under all they touch.
    std::vector<std::size_t> drawn;
    PixelBox reach;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (area) {
            const PixelBox& b = pieces_[i].box;
            if (b.empty() || b.x1 <= area->x || b.x0 >= area->x + area->w || b.y1 <= area->y ||
                b.y0 >= area->y + area->h)
                continue;
            reach.Add(b);
        }
        drawn.push_back(i);
    }
    cairo_save(cr);
    if (area) {
        reach.Add({static_cast<double>(area->x), static_cast<double>(area->y),
                   static_cast<double>(area->x + area->w), static_cast<double>(area->y + area->h)});
        const double x0 = std::floor(reach.x0), y0 = std::floor(reach.y0);
        cairo_rectangle(cr, x0, y0, std::ceil(reach.x1) - x0, std::ceil(reach.y1) - y0);
        cairo_clip(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, box_.viewport.x, box_.viewport.y, box_.viewport.w, box_.viewport.h);
    cairo_clip(cr);
    cairo_translate(cr, box_.viewport.x, box_.viewport.y);
    for (std::size_t i : drawn) {
        cairo_save(cr);
        steps_[i].draw(target);
        cairo_restore(cr);
    }
    if (overlay) HostOverlay::Draw(target, *host);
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
