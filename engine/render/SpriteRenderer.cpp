/*
 * Computes a sprite's flat local box from its world size and pivot.
 */
#include "engine/render/SpriteRenderer.h"

namespace eng {

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const glm::vec2 size = sprite->WorldSize();
    glm::vec2 pivot = sprite->pivot;
    // Mirroring moves the pivot across: 0.25 becomes 0.75.
    if (flipX) pivot.x = 1.0f - pivot.x;
    if (flipY) pivot.y = 1.0f - pivot.y;
    const glm::vec2 lo = -size * pivot;
    return Bounds::FromMinMax(glm::vec3(lo, 0.0f), glm::vec3(lo + size, 0.0f));
}

}  // namespace eng
