/*
 * Plays a foot's reaction to a touch that passes the guard. The shared base counts the variant,
 * waits, and plays the state its subclass names.
 */
#include "game/interaction/FootTouch.h"

#include "engine/anim/Animator.h"
#include "game/interaction/HitPause.h"
#include "game/interaction/PetStates.h"
#include "game/interaction/TouchGuards.h"

FootTouchBase::FootTouchBase() {
    ExposeSequence("Broji", &FootTouchBase::Broji);
}

void FootTouchBase::OnPointerDown() {
    if (touch::FootGuarded()) return;
    StartSequence(Broji());
}

eng::Sequence FootTouchBase::Broji() {
    // Wraps before it is used: from 2 the count reaches 3 and becomes 0, so the animator is given
    // 0, 1 or 2.
    if (++brojac == 3) brojac = 0;
    co_await eng::WaitSeconds(0.1);
    if (eng::Animator* pet = touch::Pet()) {
        pet->SetInteger(touch::param::kFootVariant, brojac);
        pet->Play(State());
    }
    interaction::Stop(scene());
}

const char* foottouchl::State() const {
    return touch::state::kLeftFoot;
}

const char* touchFoot::State() const {
    return touch::state::kFoot;
}
