#include "game/minigames/cardodge/PutSkripta.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace cardodge {

ENG_STATIC_RESET(CarDodgeRoad) {
    PutSkripta::Speed = PutSkripta::kStartSpeed;
}

void PutSkripta::Start() {
    Speed = kStartSpeed;
}

void PutSkripta::Update() {
    if (!road) return;
    // The offset moves on by this frame's share, so a change of rate (or the stop after a
    // crash) keeps the road where it is instead of jumping to where the new rate would have
    // put it since the start.
    road->mainTextureOffset.y -= static_cast<float>(time().deltaTime()) * Speed;
    if (road->mainTextureOffset.y < -1000.0f) road->mainTextureOffset.y += 1000.0f;
}

float PutSkripta::RateAfterScore(int score, float current) {
    if (score > 30) return 1.5f;
    if (score > 20) return 1.0f;
    if (score > 10) return 0.7f;
    return current;
}

}  // namespace cardodge
