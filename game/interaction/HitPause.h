#pragma once
// The hit pause `Stop`, the one entry point for every reaction that counts as a hit (touches,
// the toilet pokes, the music mode): the pet was hit, so the voice repeat holds off for 5 s.
//
//   interaction::Stop(scene());   // sets MikControl::udarac; a 5 s step clears it again
//   interaction::Hit(scene());    // sets it with no pause (the belly's yawn and hug)
//
// The 5 s step runs on the voice repeat's object "MikrofonPonavljac", which no room hides, so a
// pause is never cut short by its touch area being switched off. Pauses started by several hits
// overlap; each clears the flag when its own 5 s are over. A home without the voice repeat
// object logs the message and nothing else happens.
namespace eng {
class Scene;
}

namespace interaction {

inline constexpr double kHitPauseSeconds = 5.0;
// The voice repeat's object and the operations it takes for this.
inline constexpr const char* kVoiceRepeatObject = "MikrofonPonavljac";
inline constexpr const char* kHitPauseOperation = "HitPause";
inline constexpr const char* kHitOperation = "Hit";

void Stop(eng::Scene& scene);
void Hit(eng::Scene& scene);

}  // namespace interaction
