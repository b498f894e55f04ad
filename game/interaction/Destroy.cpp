/*
 * Writes one log line whenever its hook is called.
 */
#include "game/interaction/Destroy.h"

#include "engine/core/Log.h"

void Destroy::ParticleCollision() {
    eng::LogInfo("ParticleCollision");
}
