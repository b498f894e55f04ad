#pragma once
// The hit pause `Stop`: after the pet is hit (a touch, a poke on the toilet, a scrub with soap,
// the music mode) the voice repeat holds off for five seconds. Each hit starts its own pause; the
// first to end clears the flag, so the voice repeat comes back five seconds after the first of
// several hits. Two ways in, the same step:
//
//   interaction::Stop(scene());                 // the step runs on "MikrofonPonavljac"
//   StartSequence("Stop", talking::Stop());     // the step runs on the caller's own object
//   interaction::Hit(scene());                  // the flag alone, no pause (the belly's yawn)
//
// The first form is the one entry point of the touch reactions: the voice repeat's object is
// never hidden, so a pause is not cut short when a room switches the touched area off. A home
// without the voice repeat object logs the message and nothing else happens.
#include "engine/core/Sequence.h"

namespace eng {
class Scene;
}

namespace talking {

inline constexpr double kHitPauseSeconds = 5.0;

// Sets MikControl::udarac, waits five seconds, clears it. Start it by the name "Stop".
eng::Sequence Stop();

}  // namespace talking

namespace interaction {

// The voice repeat's object and the operations it takes for this.
inline constexpr const char* kVoiceRepeatObject = "MikrofonPonavljac";
inline constexpr const char* kHitPauseOperation = "HitPause";
inline constexpr const char* kHitOperation = "Hit";

void Stop(eng::Scene& scene);
void Hit(eng::Scene& scene);

}  // namespace interaction
