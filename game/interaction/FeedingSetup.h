#pragma once
// Puts the pet's voice and the feeding components on the home scene's objects, found by name
// (inactive ones too): the sound player on "Character" (beside its animator and audio source),
// EatFood on the mouth "eatCollider", DragFood on the fridge slots "PrvaSlika", "DrugaSlika" and
// "TrecaSlika", ClickOnFridge on "Fridge". Call it from the scene builder, after the pet, the
// shelf and the fridge are built. A missing object is logged and skipped.
#include "engine/core/Scene.h"

class CharacterSoundPlayer;

namespace interaction {

// The sound player with the pet's synthesized voice; the object needs an AudioSource.
CharacterSoundPlayer& GivePetItsVoice(eng::GameObject& pet);

// `shelfFloor`: the lowest world height a dragged food follows the finger to (DragFood's
// floorHeight); the scene's shelf decides it.
void SetUpFeeding(eng::Scene& scene, float shelfFloor);

}  // namespace interaction
