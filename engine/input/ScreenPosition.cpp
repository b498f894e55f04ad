/*
 * Finds the screen point for an object by trying sources in order of preference, the first that
 * yields one being used. Interface objects are answered from their rectangle without a camera;
 * others need a world centre projected by the main camera.
 */
#include "engine/input/ScreenPosition.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace eng {

std::optional<glm::vec2> ScreenPositionOf(const GameObject& object) {
    if (UiRect* r = object.GetComponent<UiRect>()) {
        // A rectangle without a root canvas falls through to the world lookup.
        if (r->rootCanvas()) return r->ScreenRect().center();
    }
    Scene& scene = object.scene();
    Camera* camera = Camera::Main(scene);
    if (!camera) return std::nullopt;
    std::optional<glm::vec3> centre;
    if (Input* input = Input::Find(scene.engine()); input && input->worldCenter())
        centre = input->worldCenter()(object);
    if (!centre) {
        if (Renderer* renderer = object.GetComponent<Renderer>())
            centre = renderer->WorldBounds().center;
        else
            centre = object.transform.GetPosition();
    }
    const glm::vec3 s = camera->WorldToScreenPoint(*centre);
    // Depth is tested only for perspective cameras; an orthographic one gives a point whatever the
    // sign of z.
    if (!camera->orthographic && s.z <= 0.0f) return std::nullopt;
    return glm::vec2(s);
}

}  // namespace eng
