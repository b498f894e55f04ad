/*
 * A press plays the pet's state, if it has an animator, and raises the hit flag before starting
 * the stop sequence.
 */
#include "game/interaction/WcUdarac.h"

#include "engine/anim/Animator.h"
#include "game/interaction/FeedingContext.h"
#include "game/interaction/HitPause.h"
#include "game/talking/MikControl.h"

void WcUdarac::OnPointerDown() {
    if (eng::Animator* pet = feeding::PetAnimator()) pet->Play("pisa i ljuti se");
    MikControl::udarac = true;
    StartSequence("Stop", talking::Stop());
}
