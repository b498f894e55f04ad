#include "engine/render/Bounds.h"

#include <cmath>
#include <limits>

namespace eng {

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Slab test: the ray is inside the box between the latest entry and the earliest exit.
    float tNear = 0.0f;
    float tFar = std::numeric_limits<float>::max();
    const glm::vec3 lo = min(), hi = max();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ray.direction[i]) < 1e-12f) {
            if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - ray.origin[i]) / ray.direction[i];
        float t2 = (hi[i] - ray.origin[i]) / ray.direction[i];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    return tNear;
}

}  // namespace eng
