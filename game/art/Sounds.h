#pragma once
// The game's synthesized clips by name, made once and then shared: "click" (a button),
// "coin" (coins paid or counted), "roomChange" (moving to another room).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art {

// The clip, made on first use; null (and logged) for a name with no recipe.
eng::ClipPtr SoundClip(const std::string& name);
bool HasSoundClip(const std::string& name);
std::vector<std::string> SoundClipNames();

}  // namespace art
