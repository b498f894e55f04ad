/*
 * Pulls the camera towards the arrow by a share of the remaining gap equal to the frame time.
 */
#include "game/minigames/archery/camMovement.h"

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/minigames/archery/bowAndArrow.h"

namespace archery {

// With a gap of 6 and a frame of 0.02 seconds it moves 0.12.
void camMovement::Update() {
    if (!arrow) return;
    const float t = static_cast<float>(time().deltaTime());
    const glm::vec3 at = transform().GetPosition();
    const glm::vec3 to = arrow->transform.GetPosition();
    transform().SetPosition({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t, at.z});
}

void camMovement::resetCamera() {
    transform().SetPosition(bowAndArrow::kCameraRest);
}

}  // namespace archery
