#pragma once
// Where a block of text sits relative to its anchor point or box.
#include <glm/glm.hpp>

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How the lines of a multi-line text line up with each other.
enum class TextAlignment { Left, Center, Right };

// x: 0 left, 0.5 centre, 1 right. y: 0 top, 0.5 middle, 1 bottom (measured from the top, so
// the caller converts for y-up spaces).
inline glm::vec2 AnchorFractionFromTop(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace eng
