#pragma once
// The clock game's sound player: one effects source; a clip plays only while the settings'
// `sound` is on.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

namespace clocklevels {

struct GameManagerData;

class SoundManager1 : public eng::Component<SoundManager1> {
  public:
    GameManagerData* gameData = nullptr;
    eng::AudioSource* audioSound = nullptr;

    void PlayAudio(const eng::ClipPtr& clip);
};

}  // namespace clocklevels
