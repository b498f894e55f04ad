#pragma once
// The car dodge's own sounds, made once and shared: the driving tune that loops under the game
// ("CarTune") and the explosion ("Boom").
#include "engine/audio/AudioClip.h"

namespace art {

eng::ClipPtr CarTuneClip();
eng::ClipPtr CarBoomClip();

}  // namespace art
