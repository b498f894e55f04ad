/*
 * Estimates the box of a text block from its longest line and line count, without font metrics.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace eng {

Bounds TextMesh::LocalBounds() const {
    std::size_t longest = 0, current = 0, lines = 1;
    for (unsigned char c : text) {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            // Counts code points: UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte
            // letter adds one.
            ++current;
        }
    }
    longest = std::max(longest, current);
    const glm::vec2 size{longest * characterSize * 0.56f,
                         characterSize * (1.0f + (lines - 1) * lineSpacing)};
    const glm::vec2 frac = AnchorFractionFromTop(anchor);
    // The anchor point is at the origin; the block extends away from it.
    const glm::vec2 lo{-size.x * frac.x, -size.y * (1.0f - frac.y)};
    return Bounds::FromMinMax(glm::vec3(lo, 0.0f), glm::vec3(lo + size, 0.0f));
}

}  // namespace eng
