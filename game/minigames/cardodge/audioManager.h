#pragma once
// The car dodge's sound on "audio": the music loops while driving; at the crash it stops and the
// explosion plays once on the same source. Short effects (a point, a coin, the lose jingle) go
// through a second source so they never cut the music.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

namespace cardodge {

class audioManager : public eng::Component<audioManager> {
  public:
    eng::AudioSource* Muzika = nullptr;
    eng::ClipPtr Boom;
    eng::AudioSource* Efekti = nullptr;
    eng::ClipPtr loseJingle;  // played when the game-over panel shows

    audioManager();
    void Start() override;
    void Stop();
    void Boom1();
    void Lose();
    // A one-shot on the effects source (nothing when there is none).
    void PlayEffect(const eng::ClipPtr& clip, float volume = 1.0f);
};

}  // namespace cardodge
