/*
 * Sets the brightness of two roof lamps from the current state of a looping two-state animator.
 */
#include "game/minigames/cardodge/SirenLook.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/PictureRenderer.h"

namespace cardodge {
namespace {

void Light(const eng::ObjectRef& lamp, bool on) {
    if (auto* r = lamp ? lamp->GetComponent<eng::PictureRenderer>() : nullptr)
        r->color.a = on ? 1.0f : 0.35f;
}

}  // namespace

void SirenLook::LateUpdate() {
    const eng::Animator* kola = gameObject().GetComponent<eng::Animator>();
    if (!kola || !kola->enabled()) return;
    // Any state other than "Red" counts as blue, so exactly one lamp is meant to be lit.
    const bool redOn = kola->GetCurrentStateName() == "Red";
    Light(red, redOn);
    Light(blue, !redOn);
}

std::shared_ptr<const eng::AnimatorController> SirenController() {
    // Built on the first call and then shared, since the controller is constant.
    static const auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("Kola");
        c->AddState("Red", 0.3).Then("Blue");
        c->AddState("Blue", 0.3).Then("Red");
        return c;
    }();
    return controller;
}

}  // namespace cardodge
