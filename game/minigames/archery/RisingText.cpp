/*
 * Drives one floating text from creation to removal: Update moves it, lowers its alpha, copies
 * that alpha into its renderers and destroys the object once nothing is left to see.
 */
#include "game/minigames/archery/RisingText.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace archery {

// Overwrites whatever was put in these three fields before Start ran; cam may stay null.
void RisingText::Start() {
    alpha = 1.0f;
    crds_delta = {0.0f, 1.0f, 0.0f};
    life_loss = 0.5f;
    eng::GameObject* camera = scene().Find("Main Camera");
    cam = camera ? camera->GetComponent<eng::Camera>() : nullptr;
}

void RisingText::Update() {
    const float dt = static_cast<float>(time().deltaTime());
    transform().Translate(crds_delta * dt);
    alpha -= dt * life_loss;
    for (eng::Renderer* r : gameObject().GetComponents<eng::Renderer>()) {
        eng::Color c = color;
        c.a = alpha;
        r->color = c;
    }
    if (alpha <= 0.0f) {
        scene().Destroy(&gameObject());
        return;
    }
    // The camera's rotation replaces what LookAt set, so the text ends up parallel to the view.
    if (cam) {
        transform().LookAt(cam->transform().GetPosition());
        transform().SetRotation(cam->transform().GetRotation());
    }
}

}  // namespace archery
