#pragma once
// The sounds of bath time and bedtime, synthesized once and shared: the shower's hiss (a loop),
// the soap's squeak (a loop), the curtain's rings on the rail and its settling, the lamp switch.
#include "engine/audio/AudioClip.h"

namespace BathBedSounds {
eng::ClipPtr Shower();
eng::ClipPtr SoapScrub();
eng::ClipPtr CurtainRings();
eng::ClipPtr CurtainSettle();
eng::ClipPtr LampSwitch();
}  // namespace BathBedSounds
