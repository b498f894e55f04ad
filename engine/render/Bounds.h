#pragma once
// An axis-aligned box in world (or local) space.
#include <glm/glm.hpp>
#include <optional>

#include "engine/render/Ray.h"

namespace eng {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }

    bool Contains(const glm::vec3& p) const {
        glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    void Encapsulate(const glm::vec3& p) {
        *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
    }

    // Distance along the ray to the box (0 when the origin is inside), if it is hit.
    std::optional<float> IntersectRay(const Ray& ray) const;
};

}  // namespace eng
