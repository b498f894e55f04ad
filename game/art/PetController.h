#pragma once
// The pet's animation state machine: every state the game plays on the pet and every parameter
// it sets, with lengths, loops and returns to "1_Idle". Reactions return to idle when they end;
// resting states and held poses loop until something else is played. Timed events call the sound
// hooks of the pet's CharacterSoundPlayer by name (a slap's smack and "ow!", the chews and the
// gulp of a meal, a yawn, a snore), so the pet's object needs that component and an AudioSource.
//
// "!_Idle" passes straight on to "1_Idle". There is no state "1_idle": playing it leaves the pet
// in whatever it is doing (the voice repeat plays it right after starting to listen).
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace art {

// Made once and shared by every pet.
std::shared_ptr<const eng::AnimatorController> PetController();
// A fresh copy to add events or transitions to before handing it to an Animator.
std::shared_ptr<eng::AnimatorController> MakePetController();

}  // namespace art
