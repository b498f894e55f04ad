#pragma once
// The catch zone of the circle shooter: whatever enters it is taken away and the game ends with
// the restart panel (hidden when the scene starts).
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class AudioSource;
}

namespace circleshooter {

class Success : public eng::Component<Success> {
  public:
    eng::AudioSource* Pogodi = nullptr;
    eng::ClipPtr Zvuk;
    eng::ObjectRef Restart;

    void Start() override;
    void OnTriggerEnter2D(const eng::Collision& collision) override;
};

}  // namespace circleshooter
