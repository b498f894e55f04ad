#pragma once
// The sounds of tap and jump: the click, the jump, the point and the game over, each played once
// on the first of two sources that is free (or on the second while the first still plays), and
// the background music, silenced at the game over.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

namespace tapjump {

class SoundController : public eng::Component<SoundController> {
  public:
    eng::ClipPtr ClickSound;
    eng::ClipPtr ballUp;
    eng::ClipPtr ScoreIncrease;
    eng::ClipPtr GameOver;
    // Clips of another game kept with this controller; nothing here plays them.
    eng::ClipPtr BulbBrokenSound;
    eng::ClipPtr ElecricalShocksound;
    eng::ClipPtr powersound;

    std::array<eng::AudioSource*, 2> audioSources{};
    eng::AudioSource* bgAudio = nullptr;

    // The scene's instance, set when it starts.
    static inline SoundController* Static = nullptr;

    void Start() override;
    void OnDestroy() override;

    void PlayClickSound();
    void PlayBallUp();
    void PlayScoreIncrease();
    void PlayGameOver();
    void PlayBulbBroken();
    void PlayElectricalShock();
    void PlayPower();
    void swithAudioSources(const eng::ClipPtr& clip);
};

}  // namespace tapjump
