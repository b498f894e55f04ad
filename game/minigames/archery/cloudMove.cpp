/*
 * Shifts the cloud within its parent's space by a fixed step per call.
 */
#include "game/minigames/archery/cloudMove.h"

#include "engine/core/Transform.h"

namespace archery {

void cloudMove::Update() {
    glm::vec3 at = transform().localPosition;
    at.x += speed;
    if (at.x > kWrapX) at.x = -kWrapX;
    transform().localPosition = at;
}

}  // namespace archery
