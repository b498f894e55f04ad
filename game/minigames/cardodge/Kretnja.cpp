/*
 * Moves its object vertically each frame, reading the shared speed anew so that a rise also
 * affects traffic already on the road.
 */
#include "game/minigames/cardodge/Kretnja.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/minigames/cardodge/CarControl.h"

namespace cardodge {

void Kretnja::Update() {
    glm::vec3 p = transform().GetPosition();
    const float step = CarControl::SpeedPr * static_cast<float>(time().deltaTime());
    // The clamp prevents overshoot: from -2.98, a step of 0.05 ends at -3, not -3.03.
    p.y = p.y > kEndY ? std::max(kEndY, p.y - step) : std::min(kEndY, p.y + step);
    transform().SetPosition(p);
}

}  // namespace cardodge
