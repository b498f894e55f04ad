#pragma once
// The bedroom lamp. Tapped, it asks for the lamp's interstitial and switches: off puts the pet to
// sleep (the sleep meter rises, the room goes dark), on wakes it (the meter falls again). The
// further lights follow the lamp; the scene's ambient light is 0.8 while the pet is awake and 0.2
// while it sleeps.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Animator;
class AudioSource;
class Light;
}  // namespace eng

class LightToggle : public eng::Component<LightToggle> {
  public:
    static inline float ambientIntensityON = 0.8f;
    static inline float ambientIntensityOFF = 0.2f;

    // Scene values.
    std::vector<eng::Light*> moreLights;
    eng::ObjectRef BlackScreen;  // the night shade shown while the pet sleeps
    eng::ClipPtr switchClip;     // the soft click of the switch
    // Fetched from the lamp's own object when it is created.
    eng::Light* lightToToggle = nullptr;
    eng::AudioSource* _toogleSound = nullptr;
    // The pet's, copied when the lamp starts.
    eng::Animator* _anim = nullptr;

    LightToggle();
    void Awake() override;
    void Start() override;
    // A tap on the lamp: ignored while a blocking panel is up or the arrangement mode is on.
    void OnPointerDown() override;
    void Toggle();

  private:
    void SetLights(bool on);
};
