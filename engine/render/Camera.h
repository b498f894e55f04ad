#pragma once
// A camera: looks along its object's forward axis (+Z) with its up axis (+Y) up.
//
// Screen points are in window pixels with the origin at the bottom-left (see Screen.h); their z
// is the depth: the distance from the camera along its forward axis (not along the ray).
// Viewport points run 0..1 across the camera's own rectangle, also from the bottom-left.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/CreationSerial.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component<Camera> {
  public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the view height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::FromHex(0x314D79);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.0f;     // draw order: lower depth draws first
    Rect rect{0, 0, 1, 1};  // the part of the screen it draws into, 0..1 from the bottom-left
    std::uint32_t cullingMask = 0xffffffffu;  // layers it draws (bit n = object layer n)

    // Width / height of its pixel rectangle, unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_.reset(); }

    // Its rectangle on the screen in pixels.
    Rect pixelRect() const;
    bool DrawsLayer(int layer) const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    // World to camera space (x right, y up, z forward = depth); the object's scale is ignored.
    glm::mat4 WorldToCameraMatrix() const;
    // Half the view size in world units at a depth (perspective) or everywhere (orthographic).
    glm::vec2 HalfExtentsAtDepth(float depth) const;

    // The main camera of a scene: the first enabled camera on an active object tagged
    // "MainCamera"; when none is tagged, the enabled camera with the lowest depth. Null if none.
    static Camera* Main(const Scene& scene);
    // Main(scene) of the running engine.
    static Camera* main();
    // Every enabled camera of the scene in draw order (by depth, then creation order).
    static std::vector<Camera*> AllInDrawOrder(const Scene& scene);

  protected:
    // Enabled cameras are kept in a list, so finding one does not search the whole scene.
    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec3 CameraToWorld(const glm::vec3& cameraSpace) const;
    std::optional<float> aspectOverride_;
    CreationSerial serial_;
};

}  // namespace eng
