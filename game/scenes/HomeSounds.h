#pragma once
// The home's short sounds: the room change chime, the pet peeing, the flush, the arrangement's
// item click, the shower curtain and the refusal buzz. The art kit's where it has one, the rest
// made here once and shared.
#include "engine/audio/AudioClip.h"

namespace HomeSounds {
eng::ClipPtr NextRoom();
eng::ClipPtr Peeing();
eng::ClipPtr Flush();
eng::ClipPtr NextItem();
eng::ClipPtr Curtain();
eng::ClipPtr Refusal();
}  // namespace HomeSounds
