/*
 * Switches the master volume between silent and normal and remembers the player's choice.
 * ApplySwitch is the centre: it reads the toggle, sets the mixer and saves SoundSave. Opening a
 * panel only mutes, so closing it can bring back the level the toggle asks for. The manual record
 * runs apart from this as a timed sequence.
 */
#include "game/talking/MicControlC.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"

namespace {
constexpr float kSoundOn = 1.0f;
constexpr float kSoundOff = 2.0f;
constexpr int kRecordSeconds = 10;
constexpr double kRecordListen = 4.0;

eng::Animator* Pet() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->anim : nullptr;
}
}  // namespace

// These strings are the names by which scene buttons and other callers reach the methods, so their
// odd spelling must stay in step with those callers.
MicControlC::MicControlC() {
    Expose("ToogleSound", &MicControlC::ToogleSound);
    Expose("ClosePanels", &MicControlC::ClosePanels);
    Expose("CloseInterstitial", &MicControlC::CloseInterstitial);
    Expose("OpenPanels", &MicControlC::OpenPanels);
    Expose("OpenMiniGames", &MicControlC::OpenMiniGames);
    Expose("Recodring", &MicControlC::Recodring);
}

MicControlC::~MicControlC() {
    // Clears the pointer only if it is still this object's, so an instance that has taken over
    // since stays registered.
    if (Instance == this) Instance = nullptr;
}

void MicControlC::Awake() {
    Instance = this;
    // The current SoundSave is the fallback, so it is kept when nothing has been stored.
    SoundSave = Preferences::GetFloat(PrefsKeys::Sound1, SoundSave);
    // The toggle shows the saved choice; the mixer keeps its value until a switch applies it.
    if (isSoundOn) {
        // Set without notifying, so that showing the saved choice doesn't run the toggle's
        // listeners. A value of 0 matches neither line and leaves the toggle as it was built.
        if (SoundSave == kSoundOn) isSoundOn->SetIsOnWithoutNotify(false);
        if (SoundSave == kSoundOff) isSoundOn->SetIsOnWithoutNotify(true);
    }
}

// Uses the wired mixer first and the engine's otherwise; with neither, the call does nothing.
void MicControlC::SetMaster(float decibels) {
    eng::AudioMixer* m = mixer ? mixer : engine().GetSubsystem<eng::AudioMixer>();
    if (m) m->SetFloat(eng::AudioMixer::kMasterVolume, decibels);
}

// A missing toggle counts as sound on, which saves 1 and sets -3.9 dB.
void MicControlC::ApplySwitch() {
    if (isSoundOn && isSoundOn->isOn()) {
        SoundSave = kSoundOff;
        SetMaster(kSilentDb);
    } else {
        SoundSave = kSoundOn;
        SetMaster(kNormalDb);
    }
    Preferences::SetFloat(PrefsKeys::Sound1, SoundSave);
}

void MicControlC::ToogleSound() {
    ApplySwitch();
}

void MicControlC::ClosePanels() {
    // Also counts CloseInterstitial, which ends through this method.
    ++panelsClosed_;
    ApplySwitch();
}

void MicControlC::CloseInterstitial() {
    if (RoomManager* room = Managers::Room())
        if (room->InterStitial) room->InterStitial->SetActive(false);
    ClosePanels();
    adsVanta::ShowBanner();
}

void MicControlC::OpenPanels() {
    // Leaves SoundSave and the stored setting alone: this mute is temporary.
    SetMaster(kSilentDb);
}

void MicControlC::OpenMiniGames() {
    const PlayerManager* p = Managers::Player();
    if (p && p->sleep && p->sleep->value > 10.0f) SetMaster(kSilentDb);
}

// Saves the setting as it stands; the mute itself is not recorded as the player's choice.
void MicControlC::nemaZvuk() {
    if (!Instance) return;
    Preferences::SetFloat(PrefsKeys::Sound1, SoundSave);
    Instance->SetMaster(kSilentDb);
}

void MicControlC::ImaZvuk() {
    if (!Instance) return;
    Preferences::SetFloat(PrefsKeys::Sound1, SoundSave);
    Instance->SetMaster(kNormalDb);
}

void MicControlC::Recodring() {
    const PlayerManager* p = Managers::Player();
    // A sleeping pet, or none, records nothing.
    if (!p || !p->isAwake) return;
    if (eng::Animator* pet = Pet()) pet->Play("25_slusa");
    StartSequence(RecordSequence(0.0f));
    // There is no state "1_idle": the pet goes on listening.
    if (eng::Animator* pet = Pet()) pet->Play("1_idle");
}

// The parameter is an extra pause between the end of listening and the playback. With the 0 from
// Recodring, playback follows after the 4 s of listening.
eng::Sequence MicControlC::RecordSequence(float seconds) {
    auto* source = gameObject().GetComponent<eng::AudioSource>();
    auto* mic = engine().GetSubsystem<eng::Microphone>();
    if (source && mic) source->SetClip(mic->Start("", true, kRecordSeconds, 44100));
    co_await eng::WaitSeconds(kRecordListen);
    if (mic) mic->End("");
    co_await eng::WaitSeconds(seconds);
    if (source) source->Play();
    // The pet is looked up again after the waits, since it may have changed meanwhile.
    if (eng::Animator* pet = Pet()) pet->Play("Prica");
}
