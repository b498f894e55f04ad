/*
 * Converts between screen and world points through the scene's main camera for dragged objects.
 * TakeDragPoint belongs at the press; its depth then goes to FingerAt on each drag, and the caller
 * adds the offset.
 */
#include "game/interaction/ScreenDrag.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace bath {

bool FingerAt(const eng::Behaviour& b, float depth, glm::vec3& world) {
    const eng::Camera* cam = eng::Camera::Main(b.scene());
    const eng::Input* input = eng::Input::Find(b.engine());
    if (cam == nullptr || input == nullptr) return false;
    const glm::vec2 p = input->mousePosition();
    world = cam->ScreenToWorldPoint({p.x, p.y, depth});
    return true;
}

void TakeDragPoint(const eng::Behaviour& b, glm::vec3& screenPoint, glm::vec3& offset) {
    const eng::Camera* cam = eng::Camera::Main(b.scene());
    if (cam == nullptr) return;
    const glm::vec3 here = b.transform().GetPosition();
    screenPoint = cam->WorldToScreenPoint(here);
    glm::vec3 finger;
    // With the object at x 2 and the finger at x 1.5 the offset is 0.5, so the first drag doesn't
    // make the object jump to the finger.
    if (FingerAt(b, screenPoint.z, finger)) offset = here - finger;
}

}  // namespace bath
