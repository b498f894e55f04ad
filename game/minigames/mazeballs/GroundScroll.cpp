/*
 * Rolls the child rows towards the player and loops them.
 */
#include "game/minigames/mazeballs/GroundScroll.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/minigames/mazeballs/GameController1.h"

namespace mazeballs {

void GroundScroll::Update() {
    if (!Running(game.get())) return;
    const float step = GameController1::moveSpeed * static_cast<float>(time().deltaTime());
    const float loop = rowDepth * static_cast<float>(rowCount);
    for (eng::GameObject* row : gameObject().children()) {
        glm::vec3& at = row->transform.localPosition;
        at.z -= step;
        // Whole loops keep the rows evenly spaced: with the defaults a loop is 0.5 * 40 = 20, so
        // -7.1 becomes 12.9.
        while (at.z < nearZ)
            at.z += loop;
    }
}

}  // namespace mazeballs
