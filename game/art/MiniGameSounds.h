#pragma once
// The shared sounds of the mini-games, made once and then shared: "start" (a game begins),
// "hit" (a right move), "miss" (a wrong one), "coin" (a coin earned), "win" and "lose" (short
// jingles at the end of a game). The clips are named "Start", "Hit", "Miss", "coin", "Win" and
// "Lose".
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art {

// The clip, made on first use; null (and logged) for a name with no recipe.
eng::ClipPtr MiniGameSound(const std::string& name);
std::vector<std::string> MiniGameSoundNames();

}  // namespace art
