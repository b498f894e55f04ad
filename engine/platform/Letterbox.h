#pragma once
// Fitting the game's picture into a window of any shape: the largest rectangle of the picture's
// proportions that fits, centred, with black bars on the two other sides. Also maps window
// pixels back to the game's screen space (logical pixels, origin bottom-left, y up).
#include <glm/glm.hpp>

namespace eng::platform {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Letterbox {
    int logicalWidth = 0;  // the game's picture, e.g. 540x960
    int logicalHeight = 0;
    PixelRect viewport;  // where the picture lands, in drawable pixels (origin top-left)
    float scale = 1.0f;  // drawable pixels per logical pixel

    static Letterbox Fit(int drawableWidth, int drawableHeight, int logicalWidth,
                         int logicalHeight);

    // Is a drawable pixel point (origin top-left) on the picture?
    bool Contains(glm::vec2 drawablePoint) const;
    // A drawable pixel point to the game's screen space; points on the bars are clamped to the
    // picture's edge.
    glm::vec2 ToScreen(glm::vec2 drawablePoint) const;
    // The other way: a screen-space point to drawable pixels (origin top-left).
    glm::vec2 ToDrawable(glm::vec2 screenPoint) const;
};

}  // namespace eng::platform
