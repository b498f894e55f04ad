#pragma once
// The hit pause: after the pet is hit (poked on the toilet, scrubbed with soap) the voice repeat
// holds off for five seconds. Each press starts its own pause; the first to end clears the flag,
// so the voice repeat comes back five seconds after the first of several presses.
#include "engine/core/Sequence.h"

namespace talking {

inline constexpr double kHitPauseSeconds = 5.0;

// Sets MikControl::udarac, waits five seconds, clears it. Start it by the name "Stop".
eng::Sequence Stop();

}  // namespace talking
