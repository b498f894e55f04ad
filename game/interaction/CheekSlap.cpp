/*
 * Passes drags over either cheek to one shared helper, which plays that side's slap state unless
 * the cheek guard holds or there is no pet animator.
 */
#include "game/interaction/CheekSlap.h"

#include "engine/anim/Animator.h"
#include "game/interaction/PetStates.h"
#include "game/interaction/TouchGuards.h"

namespace {
void Slap(const char* state) {
    if (touch::CheekGuarded()) return;
    if (eng::Animator* pet = touch::Pet()) pet->Play(state);
}
}  // namespace

void DesniSamar::OnPointerDrag() {
    Slap(touch::state::kRightSlap);
}

void LeviSamar::OnPointerDrag() {
    Slap(touch::state::kLeftSlap);
}
