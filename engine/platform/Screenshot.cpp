/*
 * Renders one frame off screen with a temporary FrameRenderer and saves it.
 */
#include "engine/platform/Screenshot.h"

#include "engine/platform/FrameRenderer.h"
#include "engine/render/Screen.h"

namespace eng::platform {

bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height,
                    std::string* error) {
    // One bad side replaces both, so the picture keeps the screen's proportions.
    if (width <= 0 || height <= 0) {
        width = Screen::width();
        height = Screen::height();
    }
    FrameRenderer frame;
    frame.Render(engine, width, height);
    return frame.WritePng(path, error);
}

}  // namespace eng::platform
