/*
 * Copies the camera's placement and lens once, then maps points in two steps: into camera space
 * with the inverse rotation, then through the viewport to the surface. The target is held by
 * reference and must outlive the projector.
 */
#include "engine/platform/Projector.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Look.h"

namespace eng::platform {

// inverse_ is computed from rotation_, so rotation_ must stay declared before it.
Projector::Projector(const Camera& camera, const DrawTarget& target)
    : target_(target),
      rotation_(camera.transform().GetRotation()),
      inverse_(glm::inverse(rotation_)),
      position_(camera.transform().GetPosition()),
      half_(camera.HalfExtentsAtDepth(1.0f)),
      pixels_(camera.pixelRect()),
      ortho_(camera.orthographic),
      near_(camera.nearClipPlane),
      far_(camera.farClipPlane) {}

float Projector::Depth(const glm::vec3& world) const {
    return (inverse_ * (world - position_)).z;
}

std::optional<glm::vec2> Projector::ToSurface(const glm::vec3& world) const {
    const glm::vec3 c = inverse_ * (world - position_);
    float d = 1.0f;
    if (!ortho_) {
        // Guards the division below against zero and mirrored points.
        if (c.z <= 1e-6f) return std::nullopt;
        d = c.z;
    }
    // From -1..1 to 0..1: c.x = 1, depth 4 and half_.x = 0.5 give 0.75.
    const glm::vec2 viewport{(c.x / (d * half_.x) + 1.0f) * 0.5f,
                             (c.y / (d * half_.y) + 1.0f) * 0.5f};
    return target_.ToSurface(
        {pixels_.x + viewport.x * pixels_.width, pixels_.y + viewport.y * pixels_.height});
}

std::uint64_t Projector::Look() const {
    platform::Look l;
    for (float v :
         {rotation_.x, rotation_.y, rotation_.z, rotation_.w, position_.x, position_.y, position_.z,
          half_.x, half_.y, near_, far_, target_.scale, target_.screenWidth, target_.screenHeight})
        l.Mix(v);
    return l.Mix(pixels_).Mix(ortho_).value();
}

float Projector::PixelsPerUnit(float depth) const {
    // Orthographic size ignores depth. For example, 960 pixels over a half height of 5 at scale 1
    // give 96.
    const float halfHeight = ortho_ ? half_.y : half_.y * std::max(depth, 1e-6f);
    return pixels_.height * 0.5f / halfHeight * target_.scale;
}

}  // namespace eng::platform
