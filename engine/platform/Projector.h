#pragma once
// A camera's view, computed once per frame: world points to the frame's surface pixels. Same
// arithmetic as Camera::WorldToScreenPoint, without walking the camera's transform per point.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/platform/DrawTarget.h"
#include "engine/render/Camera.h"

namespace eng::platform {

class Projector {
  public:
    Projector(const Camera& camera, const DrawTarget& target);

    // The point's depth along the camera's forward axis.
    float Depth(const glm::vec3& world) const;
    // Where the point lands on the surface; nothing when it is at or behind a perspective
    // camera's eye.
    std::optional<glm::vec2> ToSurface(const glm::vec3& world) const;
    // Surface pixels per world unit for something at this depth.
    float PixelsPerUnit(float depth) const;
    // The camera's right and up axes in the world.
    glm::vec3 right() const { return rotation_ * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation_ * glm::vec3(0, 1, 0); }
    bool InRange(float depth) const { return depth >= near_ && depth <= far_; }
    // A fingerprint of everything the view's arithmetic depends on (see Look.h).
    std::uint64_t Look() const;

  private:
    const DrawTarget& target_;
    glm::quat rotation_;
    glm::quat inverse_;
    glm::vec3 position_;
    glm::vec2 half_;  // half extents at depth 1 (perspective) or everywhere (orthographic)
    Rect pixels_;
    bool ortho_;
    float near_, far_;
};

}  // namespace eng::platform
