/*
 * Finds the viewport for a picture and maps points into and out of it. Fit comes first, since a
 * default box has a logical size of zero and the mappings divide by it. They use the rounded
 * viewport's own ratio on each axis, not `scale`, so its edges match the screen's edges exactly.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng::platform {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight, int logicalWidth,
                         int logicalHeight) {
    Letterbox box;
    box.logicalWidth = std::max(1, logicalWidth);
    box.logicalHeight = std::max(1, logicalHeight);
    const int dw = std::max(1, drawableWidth);
    const int dh = std::max(1, drawableHeight);
    // For 540x960 in 1080x1080 the ratios are 2 and 1.125; the smaller wins, giving a 608x1080
    // viewport (607.5 rounded) at x 236.
    box.scale = std::min(static_cast<float>(dw) / box.logicalWidth,
                         static_cast<float>(dh) / box.logicalHeight);
    // The fitted side fills the drawable exactly; the other is rounded and centred.
    box.viewport.w = std::clamp(static_cast<int>(std::lround(box.logicalWidth * box.scale)), 1, dw);
    box.viewport.h =
        std::clamp(static_cast<int>(std::lround(box.logicalHeight * box.scale)), 1, dh);
    box.viewport.x = (dw - box.viewport.w) / 2;
    box.viewport.y = (dh - box.viewport.h) / 2;
    return box;
}

bool Letterbox::Contains(glm::vec2 p) const {
    // The right and bottom edges are left out, so exactly w by h whole pixels count as inside.
    return p.x >= viewport.x && p.x < viewport.x + viewport.w && p.y >= viewport.y &&
           p.y < viewport.y + viewport.h;
}

glm::vec2 Letterbox::ToScreen(glm::vec2 p) const {
    const float sx = static_cast<float>(viewport.w) / logicalWidth;
    const float sy = static_cast<float>(viewport.h) / logicalHeight;
    const float x = std::clamp((p.x - viewport.x) / sx, 0.0f, static_cast<float>(logicalWidth));
    const float yDown =
        std::clamp((p.y - viewport.y) / sy, 0.0f, static_cast<float>(logicalHeight));
    return {x, logicalHeight - yDown};
}

glm::vec2 Letterbox::ToDrawable(glm::vec2 s) const {
    const float sx = static_cast<float>(viewport.w) / logicalWidth;
    const float sy = static_cast<float>(viewport.h) / logicalHeight;
    return {viewport.x + s.x * sx, viewport.y + (logicalHeight - s.y) * sy};
}

}  // namespace eng::platform
