#pragma once
// How the window shows the frames that Cairo draws on the CPU: copied straight into the window's
// own surface (no OpenGL context, no texture), or handed to an SDL renderer as a streaming
// texture. Where OpenGL itself would run on the CPU (a software rasteriser: no GPU render node,
// LIBGL_ALWAYS_SOFTWARE, a virtual display), a renderer only adds a second copy of every frame
// and the rasteriser's memory, so the window surface is the path there.
//
// PET_PRESENT=software or PET_PRESENT=renderer chooses either way (for measuring both on one
// machine); anything else leaves the choice to the machine's facts.
#include <string>

namespace eng::platform {

enum class PresentPath { WindowSurface, Renderer };

struct PresentFacts {
    std::string override;           // PET_PRESENT
    std::string videoDriver;        // SDL's current video driver
    bool gpuRenderNode = false;     // a /dev/dri/renderD* device exists
    bool softwareGlForced = false;  // LIBGL_ALWAYS_SOFTWARE is set (and not "0")
};

// The facts of this machine and process (after SDL's video started).
PresentFacts CurrentPresentFacts(const char* videoDriver);
PresentPath ChoosePresentPath(const PresentFacts& facts);
const char* ToString(PresentPath path);

}  // namespace eng::platform
