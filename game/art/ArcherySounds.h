#pragma once
// The archery game's own sounds, made once and then shared: "stringRelease" (the string's
// twang), "arrowSwoosh" (the arrow cutting the air) and "targetHit" (the thud of an arrow in the
// target). Other sounds of the game are the shared mini-game ones (MiniGameSounds.h).
#include <string>

#include "engine/audio/AudioClip.h"

namespace art {

// The clip, made on first use; null (and logged) for a name with no recipe.
eng::ClipPtr ArcherySound(const std::string& name);

}  // namespace art
