#pragma once
// The master sound switch on "MIC": the sound toggle (ticked = sound off) sets the mixer's
// "MasterVolume" to silence (-80 dB) or to the normal level (-3.9 dB) and saves the choice under
// "Sound1" (1 on, 2 off). Panels mute the game while they are open and apply the switch again
// when they close. Also a manual record: listen 4 s, then play it back.
#include "engine/core/Behaviour.h"

namespace eng {
class AudioMixer;
class Toggle;
}  // namespace eng

class MicControlC : public eng::Component<MicControlC> {
  public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kNormalDb = -3.9f;

    // The one MicControlC of the scene, set when it is created.
    static inline MicControlC* Instance = nullptr;
    // The saved sound setting: 1 on, 2 off, 0 never saved.
    static inline float SoundSave = 0.0f;

    // Scene values: the sound toggle and the mixer.
    eng::Toggle* isSoundOn = nullptr;
    eng::AudioMixer* mixer = nullptr;

    MicControlC();
    ~MicControlC() override;

    void Awake() override;

    // Applies the toggle to the mixer and saves it.
    void ToogleSound();
    void ClosePanels();
    // Hides the house interstitial, applies the switch, and shows the banner again.
    void CloseInterstitial();
    // A panel opens: silence.
    void OpenPanels();
    // The mini-games open: silence, unless the pet is sleepy (sleep meter 10 or less).
    void OpenMiniGames();
    // Saves the setting and silences (nemaZvuk) or restores (ImaZvuk) the sound.
    static void nemaZvuk();
    static void ImaZvuk();
    // The manual record: listens 4 s, then plays it back while the pet talks.
    void Recodring();
    eng::Sequence RecordSequence(float seconds);

    int panelsClosed() const { return panelsClosed_; }

  private:
    void SetMaster(float decibels);
    void ApplySwitch();

    int panelsClosed_ = 0;
};
