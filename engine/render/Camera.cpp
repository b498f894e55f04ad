/*
 * Converts points between world, viewport and screen pixels, builds picking rays, and decides
 * which cameras draw and in what order. Screen conversions pass through viewport space, which
 * rests on the camera's pose and HalfExtentsAtDepth, so both directions use the same view size.
 * Enabled cameras of all scenes share one process-wide list, kept by OnEnable and OnDisable; Main
 * and AllInDrawOrder filter it by scene.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace eng {

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    Rect r = pixelRect();
    // A rectangle without height, such as a minimised window's, gives 1 rather than a division by
    // zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

bool Camera::DrawsLayer(int layer) const {
    // Layers outside 0..31 have no bit in the mask and are drawn regardless of it; testing the
    // range first also avoids an invalid shift.
    return layer < 0 || layer > 31 || (cullingMask >> layer) & 1u;
}

glm::vec2 Camera::HalfExtentsAtDepth(float d) const {
    // With a 60 degree field of view at depth 10, half the height is 10 * tan(30) = 5.77; an
    // orthographic camera ignores the depth.
    const float halfHeight =
        orthographic ? orthographicSize : d * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    // Rotation and position only: a camera's scale does not change what it sees.
    glm::mat4 camToWorld = glm::mat4_cast(transform().GetRotation());
    // glm matrices are column-major, so index 3 is the translation column.
    camToWorld[3] = glm::vec4(transform().GetPosition(), 1.0f);
    return glm::inverse(camToWorld);
}

glm::vec3 Camera::CameraToWorld(const glm::vec3& c) const {
    return transform().GetPosition() + transform().GetRotation() * c;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 c =
        glm::inverse(transform().GetRotation()) * (world - transform().GetPosition());
    // Perspective divides by the depth; a point on the camera plane has no viewport position.
    const float d = orthographic ? 1.0f : (std::fabs(c.z) < 1e-12f ? 1e-12f : c.z);
    // The extents at depth 1 are scaled by d below, which is the same as taking them at the
    // point's own depth.
    const glm::vec2 half = HalfExtentsAtDepth(1.0f);
    const glm::vec2 ndc{c.x / (d * half.x), c.y / (d * half.y)};
    // Behind a perspective camera z is negative and the division has mirrored x and y, so check
    // the sign of z before using them.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, c.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    const glm::vec2 ndc{v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f};
    const glm::vec2 half = HalfExtentsAtDepth(v.z);
    return CameraToWorld({ndc.x * half.x, ndc.y * half.y, v.z});
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    // Starts on the near plane, like what the camera shows.
    const glm::vec3 start = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are all parallel; perspective rays fan out from the camera's position
    // through the near plane point.
    if (orthographic) return {start, transform().Forward()};
    return {start, glm::normalize(start - transform().GetPosition())};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

namespace {
// Every enabled camera of every scene, kept in creation order.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    auto& list = EnabledCameras();
    // Inserting by serial keeps creation order even when an older camera is disabled and enabled
    // again later.
    auto at =
        std::upper_bound(list.begin(), list.end(), this,
                         [](const Camera* a, const Camera* b) { return a->serial_ < b->serial_; });
    list.insert(at, this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

std::vector<Camera*> Camera::AllInDrawOrder(const Scene& scene) {
    std::vector<Camera*> out;
    for (Camera* c : EnabledCameras())
        if (&c->scene() == &scene && c->isActiveAndEnabled()) out.push_back(c);
    // The sort must be stable: cameras of equal depth keep the list's creation order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::Main(const Scene& scene) {
    Camera* lowest = nullptr;
    for (Camera* c : EnabledCameras()) {
        if (&c->scene() != &scene || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // The strict comparison leaves the oldest camera in place when depths tie.
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    return lowest;
}

Camera* Camera::main() {
    Engine* e = Engine::Current();
    return e ? Main(e->scene()) : nullptr;
}

}  // namespace eng
