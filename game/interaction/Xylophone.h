#pragma once
// The music mode: the drum set and the xylophone come out in front of the pet, the screen's
// icons make way for the instrument's keys, and the back button (or the back key) puts them
// away again. `IsOpenXyl` holds back the meters' animations, the voice repeat and the adverts.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class AudioSource;
}

class Xylophone : public eng::Component<Xylophone> {
  public:
    // The music mode is open.
    static inline bool IsOpenXyl = false;
    static constexpr float openWait = 0.2f;
    static constexpr float backKeyWait = 0.3f;

    // Scene values.
    eng::ObjectRef PlayerUI;        // the player's display (meters, level, coins)
    eng::ObjectRef KsilofonObject;  // the instruments in the room
    eng::ObjectRef KsilBack;        // the mode's back button
    eng::ObjectRef Dirke;           // the instrument's keys on screen
    eng::ObjectRef KsilIcon;        // the button that opens the mode
    eng::AudioSource* Bubanj = nullptr;
    eng::ClipPtr JedanUdarac;
    eng::ClipPtr DrugiUdarac;

    // Heard at the end of every Quit: parts that must pick up again when the music mode
    // closes (the advert controller's video check) listen here.
    eng::UiEvent<> onQuit;

    Xylophone();

    void Start() override;
    // The back key held while the mode is open: Quit 0.3 s later.
    void Update() override;

    void GoXyl();
    // Closes the music mode; the one way out (its button and the back key).
    void Quit();
    void OneTap();  // the first drum
    void TwoTap();  // the second drum

    eng::Sequence Opening();
    eng::Sequence ShortHit(float seconds);
    eng::Sequence ExitStep(float seconds);

  private:
    void PlayPet(const char* state);
    void SetHud(bool musicMode);
};
