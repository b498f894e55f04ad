#pragma once
// The customisation modes' sounds: choosing a variant, a purchase, a refused purchase and the
// panel's arrows. Made once and shared.
#include "engine/audio/AudioClip.h"

namespace CustomisationSounds {
eng::ClipPtr Select();     // a soft two-note "yes"
eng::ClipPtr Bought();     // coins and a rising chime
eng::ClipPtr CannotBuy();  // a low falling buzz
eng::ClipPtr Next();       // a short tick
}  // namespace CustomisationSounds
