#pragma once
// The guitar show on the stage: the curtain drops, the pet takes the guitar, the curtain rises
// on the song, and after it the curtain falls and rises once more on the pet without it. The
// screen's icons are hidden while the show runs; `isOpen` holds back other reactions.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

class PlayGuitar : public eng::Component<PlayGuitar> {
  public:
    // The guitar show is running.
    static inline bool isOpen = false;

    // The steps' waits, in order (plus one frame after the curtain drops).
    static constexpr float firstWait = 2.0f;
    static constexpr float takeGuitarWait = 1.5f;
    static constexpr float songWait = 8.0f;
    static constexpr float curtainWait = 3.0f;
    static constexpr float lastWait = 1.7f;

    // Scene values.
    eng::ObjectRef GitaraObjekat;    // the guitar
    eng::ObjectRef Zavesa;           // the stage curtain
    eng::Animator* _anim = nullptr;  // the curtain's state machine
    eng::AudioSource* Gitara = nullptr;
    eng::ClipPtr Song;
    std::array<eng::ObjectRef, 7> Ikonica{};  // Ikonica1 to Ikonica7

    PlayGuitar() { Expose("ZavesaDrop", &PlayGuitar::ZavesaDrop); }

    void Start() override;
    // The button: shows the curtain and runs the show.
    void ZavesaDrop();
    eng::Sequence Show();

  private:
    void ShowIcons(bool shown);
    void PlayPet(const char* state);
};
