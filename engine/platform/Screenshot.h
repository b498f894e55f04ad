#pragma once
// A picture of the current frame written to a PNG file, with no display and no SDL at all
// (headless runs: --screenshot FILE.png). The drawing is the window's own.
#include <string>

namespace eng {
class Engine;
}

namespace eng::platform {

// Draws the engine's scene at width x height pixels (0 or less: the game's screen size, e.g.
// 540x960 portrait or 960x540 landscape) and writes it as PNG. False with a one-line reason in
// *error when the file cannot be written.
bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height,
                    std::string* error);

}  // namespace eng::platform
