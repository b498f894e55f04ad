/*
 * Moves its object towards negative z at the game's shared speed while raising the alpha of its
 * renderers from 0 to 1, and destroys it past a set depth; the end of the game freezes both
 * movement and fade.
 */
#include "game/minigames/mazeballs/ObstacleMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/minigames/mazeballs/GameController1.h"

namespace mazeballs {

void ObstacleMove::Start() {
    SetAlpha(fadeInSeconds > 0.0f ? 0.0f : 1.0f);
}

void ObstacleMove::Update() {
    if (GameController1::gameOver) return;
    const float dt = static_cast<float>(time().deltaTime());
    // With 0.25 s, an age of 0.1 gives alpha 0.4; a fade time of zero never gets here, so nothing
    // is divided by it.
    if (age_ < fadeInSeconds) {
        age_ += dt;
        SetAlpha(std::min(age_ / fadeInSeconds, 1.0f));
    }
    glm::vec3 at = transform().GetPosition();
    at.z -= GameController1::moveSpeed * dt;
    transform().SetPosition(at);
    if (at.z < removeBehindZ) scene().Destroy(&gameObject());
}

void ObstacleMove::SetAlpha(float alpha) {
    for (eng::Renderer* r : gameObject().GetComponentsInChildren<eng::Renderer>())
        r->SetAlpha(alpha);
}

}  // namespace mazeballs
