/*
 * Schedules the removal of its own object when it starts.
 */
#include "game/minigames/cardodge/destroyz.h"

#include "engine/core/Scene.h"

namespace cardodge {

void destroyz::Start() {
    scene().Destroy(&gameObject(), kLifetime);
}

}  // namespace cardodge
