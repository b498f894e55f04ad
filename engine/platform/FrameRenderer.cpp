#include "engine/platform/FrameRenderer.h"

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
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

void FrameRenderer::Render(const Scene& scene, const SimulatedHost* host, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (!surface_ || cairo_image_surface_get_width(surface_.get()) != width ||
        cairo_image_surface_get_height(surface_.get()) != height)
        surface_ = MakeSurface(width, height);
    box_ = Letterbox::Fit(width, height, Screen::width(), Screen::height());

    ContextPtr cr(cairo_create(surface_.get()));
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_paint(cr.get());
    cairo_rectangle(cr.get(), box_.viewport.x, box_.viewport.y, box_.viewport.w, box_.viewport.h);
    cairo_clip(cr.get());
    cairo_translate(cr.get(), box_.viewport.x, box_.viewport.y);

    DrawTarget target;
    target.cr = cr.get();
    target.scale = static_cast<float>(box_.viewport.w) / box_.logicalWidth;
    target.screenWidth = static_cast<float>(box_.logicalWidth);
    target.screenHeight = static_cast<float>(box_.logicalHeight);
    target.pictures = &pictures_;
    target.textures = &textures_;

    DrawWorld(target, scene);
    DrawInterface(target, scene);
    if (HostOverlay::Visible(host)) HostOverlay::Draw(target, *host);

    cr.reset();
    cairo_surface_flush(surface_.get());
    pictures_.EndFrame();
    textures_.EndFrame();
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
