#pragma once
// The voice repeat on "MikrofonPonavljac": when the level monitor (AudioVisualizer) asks, the pet
// listens for 6 s while the default microphone is recorded, then plays the recording back in
// its own higher voice (the source `aud`, pitch-shifted by the scene) while it talks, and goes
// back to idle. A hit holds the repeat off (`udarac`); a room change resets it (`stopzasobe`).
//
// Every frame, in order: Stop, Recodring, TimeMuzika; AddTime every second from the start.
// The recording reads the microphone beside the level monitor (the reader ""), so ending it
// leaves the monitor hearing.
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
class Toggle;
}  // namespace eng

class MikControl : public eng::Component<MikControl> {
  public:
    // The pet was hit recently; the voice repeat holds off.
    static inline bool udarac = false;
    // A voice-repeat cycle is running.
    static inline bool isSpeaking = false;
    // The voice repeat is enabled.
    static inline bool MicControlIcon = false;

    // How long the pet listens; the recording holds all of it.
    static constexpr double kListenSeconds = 6.0;
    static constexpr int kCaptureRate = 44100;

    MikControl();

    // Scene values: the source that records and plays back, and the microphone toggle
    // (ticked = the voice repeat is off).
    eng::AudioSource* aud = nullptr;
    eng::Toggle* Mikrofon = nullptr;
    // The median output level of `aud` in the last frame.
    float Volume = 0.0f;
    // Seconds counted while `aud` sounded; the talking lasts this long plus a little.
    int VremeJACE = 0;

    void Start() override;
    void Update() override;

    // Ends a listening or playback at once while the pet has been hit.
    void Stop();
    // Starts a cycle when the monitor asks, the pet is awake and the repeat is enabled.
    void Recodring();
    // Measures `Volume`.
    void TimeMuzika();
    void AddTime();
    // Resets the voice repeat (every room change, the customisation modes).
    void stopzasobe();
    // The microphone toggle: unticked asks for the recording permission, ticked disables.
    void ToogleSound();
    // The repeat cycle, started and stopped by the name "save".
    eng::Sequence save();

    // The hit pause: sets `udarac` and clears it 5 s later (pauses overlap, each clears it at
    // the end of its own 5 s). "Hit" sets it with no pause.
    void HitPause();
    void Hit();
    eng::Sequence HitPauseStep();

    // Cycles begun, and cycles that reached the playback, since the scene started.
    int cyclesStarted() const { return cyclesStarted_; }
    int cyclesPlayed() const { return cyclesPlayed_; }
    int resets() const { return resets_; }

  private:
    void EndRecording();

    int cyclesStarted_ = 0;
    int cyclesPlayed_ = 0;
    int resets_ = 0;
};
