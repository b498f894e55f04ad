/*
 * A press sets the shared flag even without a pet animator.
 */
#include "game/interaction/pisaj.h"

#include "engine/anim/Animator.h"
#include "game/interaction/FeedingContext.h"

void pisaj::OnPointerDown() {
    pisaj1 = true;
    if (eng::Animator* pet = feeding::PetAnimator()) pet->Play("pisa i ljuti se");
}
