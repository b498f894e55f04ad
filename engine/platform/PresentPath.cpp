/*
 * Gathers facts about the process and machine, then picks the present path from those facts alone,
 * so the choice can be tried with made-up facts.
 */
#include "engine/platform/PresentPath.h"

#include <cstdlib>
#include <filesystem>

namespace eng::platform {

PresentFacts CurrentPresentFacts(const char* videoDriver) {
    PresentFacts f;
    if (const char* v = std::getenv("PET_PRESENT")) f.override = v;
    f.videoDriver = videoDriver ? videoDriver : "";
    // With an error code, a missing /dev/dri gives an empty loop instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) f.gpuRenderNode = true;
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"))
        f.softwareGlForced = *v != '\0' && std::string(v) != "0";
    return f;
}

PresentPath ChoosePresentPath(const PresentFacts& f) {
    if (f.override == "software") return PresentPath::WindowSurface;
    if (f.override == "renderer") return PresentPath::Renderer;
    // Drivers that draw to a real screen through a GPU when there is one.
    const bool gpuDriver =
        f.videoDriver == "x11" || f.videoDriver == "wayland" || f.videoDriver == "kmsdrm";
    // All three conditions must favour the GPU: "x11" with a renderD128 node gives the renderer,
    // while an empty driver name (from null) gives the window surface.
    if (!gpuDriver || !f.gpuRenderNode || f.softwareGlForced) return PresentPath::WindowSurface;
    return PresentPath::Renderer;
}

const char* ToString(PresentPath path) {
    return path == PresentPath::WindowSurface ? "the window's surface" : "an SDL renderer";
}

}  // namespace eng::platform
