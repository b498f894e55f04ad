#pragma once
// The pet's synthesized voice and body sounds, one clip per sound of the pet's sound player
// (named as its clip fields: "Anim_1" a happy meow, "Anim_5" an "ow!", "Anim20" a yawn, "Drink1"
// a chew, "Drink11" a gulp, "Udarac1" a slap, "Nonono" a "no no no", "ToiletFlush1" a flush...).
// Made on first use, then shared; the same recipe always gives the same samples.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art {

// The clip of a sound, named as the sound; null (and logged) for a name with no recipe.
eng::ClipPtr PetVoiceClip(const std::string& name);
bool HasPetVoiceClip(const std::string& name);
// Every sound name, in the sound player's field order.
const std::vector<std::string>& PetVoiceClipNames();

}  // namespace art
