#pragma once
// The interface's sounds: a confirmation and a coin, played at half volume on the object's own
// audio source.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

class UISoundPlayer : public eng::Component<UISoundPlayer> {
  public:
    eng::ClipPtr ConfirmationSound;
    eng::ClipPtr CoinSound;
    eng::AudioSource* _GlobalSoundSource = nullptr;

    UISoundPlayer();
    void Awake() override;

    void PlayConfirmationSound();
    void PlayCoinSound();

  private:
    void PlayClip(const eng::ClipPtr& clip);
};
