#pragma once
// The pet's animation state machine: every state the game plays on the pet and
// every parameter it sets, with lengths, loops and returns to "1_Idle".
// Reactions return to idle when they end; resting states and held poses loop
// until something else is played.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace art {

// Made once and shared by every pet.
std::shared_ptr<const eng::AnimatorController> PetController();
// A fresh copy to add events or transitions to before handing it to an
// Animator.
std::shared_ptr<eng::AnimatorController> MakePetController();

} // namespace art
