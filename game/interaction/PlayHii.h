#pragma once
// A greeting attached to a state of a state machine: each time the state is entered, the pet's
// sound player on `tmp` plays its first sound.
#include "engine/anim/StateBehaviour.h"
#include "engine/core/GameObject.h"

class PlayHii : public eng::StateBehaviour {
  public:
    eng::ObjectRef tmp;  // the object that carries the pet's CharacterSoundPlayer

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorState& state) override;
};
