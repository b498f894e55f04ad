/*
 * Turns the eye object towards the last touched point each frame and passes the sideways part of
 * that turn to the pet's rig.
 */
#include "game/customisation/RotateEyes.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/art/PetRig.h"

namespace {
art::PetRig* RigAbove(eng::GameObject* o) {
    for (; o; o = o->GetParent())
        if (auto* rig = o->GetComponent<art::PetRig>()) return rig;
    return nullptr;
}
}  // namespace

void RotateEyes::Update() {
    eng::GameObject* eyes = lookingObj.get();
    const eng::Input* input = eng::Input::Find(engine());
    const eng::Camera* camera = eng::Camera::main();
    if (!eyes || !input || !camera) return;
    if (input->touchCount() > 0) {
        const eng::Ray ray = camera->ScreenPointToRay(input->mousePosition());
        const glm::vec3 point = ray.origin + glm::normalize(ray.direction) * 50.0f;
        LookingMouse = {point.x, point.y, 92.0f};
        looked = true;
    }
    // Until the first touch the eyes keep the pose the scene gave them.
    if (!looked) return;
    eyes->transform.LookAt(LookingMouse);
    if (art::PetRig* rig = RigAbove(eyes)) {
        const glm::vec3 forward = eyes->transform.Forward();
        glm::vec2 gaze = glm::vec2(forward.x, forward.y) * kGazeGain;
        const float length = glm::length(gaze);
        // Shortens the gaze but keeps its direction: a forward x of 0.1 becomes 0.2 with the gain,
        // then 0.06.
        if (length > kGazeMax) gaze *= kGazeMax / length;
        rig->SetGaze(gaze);
    }
}
