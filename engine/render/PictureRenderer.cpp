/*
 * Works out the flat local rectangle of pictures and quads, taking corners and bounds from the
 * same size and pivot so they agree.
 */
#include "engine/render/PictureRenderer.h"

namespace eng {

std::array<glm::vec3, 4> PlaneCorners(glm::vec2 size, glm::vec2 pivot) {
    // Puts the pivot on the local origin: size (4, 2) with pivot (0.5, 0) gives lo (-2, 0) and hi
    // (2, 2).
    const glm::vec2 lo = -size * pivot;
    const glm::vec2 hi = lo + size;
    return {glm::vec3(lo.x, lo.y, 0), glm::vec3(hi.x, lo.y, 0), glm::vec3(hi.x, hi.y, 0),
            glm::vec3(lo.x, hi.y, 0)};
}

namespace {
Bounds PlaneBounds(glm::vec2 size, glm::vec2 pivot) {
    auto c = PlaneCorners(size, pivot);
    return Bounds::FromMinMax(glm::min(c[0], c[2]), glm::max(c[0], c[2]));
}
}  // namespace

std::array<glm::vec3, 4> PictureRenderer::LocalCorners() const {
    return PlaneCorners(size, pivot);
}
Bounds PictureRenderer::LocalBounds() const {
    return PlaneBounds(size, pivot);
}

std::array<glm::vec3, 4> QuadRenderer::LocalCorners() const {
    return PlaneCorners(size, pivot);
}
Bounds QuadRenderer::LocalBounds() const {
    return PlaneBounds(size, pivot);
}

}  // namespace eng
