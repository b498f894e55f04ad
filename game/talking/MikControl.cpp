/*
 * Runs the listen-and-repeat cycle as a sequence named "save", steered by static flags shared with
 * the level monitor and the permission code. In each Update a hit first cuts the cycle, then a
 * pending request may start one, then the source's level is measured. AddTime turns that level
 * into a count of seconds, which save reads to decide how long the pet talks. Stop and stopzasobe
 * clear the flags themselves, because a cycle that is cut never reaches the resets at its end.
 */
#include "game/talking/MikControl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"
#include "game/core/Managers.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/WCManager.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/PremisijeZaTalkinga.h"

namespace {
constexpr const char* kListening = "slusa";
constexpr const char* kTalking = "prica";
constexpr const char* kIdle = "1_Idle";
constexpr const char* kCycle = "save";
// One frame's worth of output at 44100 Hz; its median is the level.
constexpr int kLevelSamples = 735;
// The hit pause (the same step as talking::Stop of game/interaction/HitPause.h).
constexpr double kHitPauseSeconds = 5.0;

eng::Animator* Pet() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->anim : nullptr;
}
void PlayPet(const char* state) {
    if (eng::Animator* pet = Pet()) pet->Play(state);
}
// A missing player manager counts as asleep, so no cycle starts without a pet.
bool PetAwake() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr && p->isAwake;
}
bool PetOnToilet() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr && p->wc != nullptr && p->wc->incValueCoroutineIsRunning;
}
}  // namespace

MikControl::MikControl() {
    Expose("stopzasobe", &MikControl::stopzasobe);
    Expose("ToogleSound", &MikControl::ToogleSound);
    Expose("AddTime", &MikControl::AddTime);
    Expose("HitPause", &MikControl::HitPause);
    Expose("Hit", &MikControl::Hit);
    ExposeSequence(kCycle, &MikControl::save);
}

void MikControl::Start() {
    VremeJACE = 0;
    InvokeRepeating("AddTime", 0.0, 1.0);
}

void MikControl::Update() {
    Stop();
    Recodring();
    TimeMuzika();
}

void MikControl::EndRecording() {
    if (auto* mic = engine().GetSubsystem<eng::Microphone>()) mic->End("");
}

// Runs on every frame while `udarac` is set, and leaves the pet's animation alone, unlike
// stopzasobe.
void MikControl::Stop() {
    if (!udarac) return;
    EndRecording();
    if (aud) aud->Stop();
    StopSequence(kCycle);
    isSpeaking = false;
    AudioVisualizer::Record_can = false;
}

void MikControl::Recodring() {
    // The request flag is cleared only below, so a request that fails one of these checks is not
    // used up here.
    if (!MicControlIcon || !PetAwake() || !AudioVisualizer::IsRecording) return;
    isSpeaking = true;
    AudioVisualizer::IsRecording = false;
    StartSequence(kCycle, save());
    PlayPet(kListening);
}

// `isSpeaking` stays set for the whole cycle. With `VremeJACE` at 1 when the talking wait begins,
// that is 6 + 0.1 + 1.1 + 2 + 0.5 + 2 = 11.7 s.
eng::Sequence MikControl::save() {
    ++cyclesStarted_;
    // 1. Listen: record the default microphone for the whole listening.
    eng::ClipPtr heard;
    if (auto* mic = engine().GetSubsystem<eng::Microphone>())
        heard = mic->Start("", true, static_cast<int>(kListenSeconds), kCaptureRate);
    if (aud) aud->SetClip(heard);
    co_await eng::WaitSeconds(kListenSeconds);
    // 2.
    EndRecording();
    co_await eng::WaitSeconds(0.1);
    // 3. Talk: the recording plays back from its start.
    PlayPet(kTalking);
    if (aud) aud->Play();
    ++cyclesPlayed_;
    co_await eng::WaitSeconds(1.1);
    // 4., 5.
    co_await eng::WaitSeconds(VremeJACE + 1.0);
    co_await eng::WaitSeconds(0.5);
    // 6.
    PlayPet(kIdle);
    co_await eng::WaitSeconds(2.0);
    // 7.
    isSpeaking = false;
    VremeJACE = 0;
    AudioVisualizer::Record_can = false;
}

void MikControl::TimeMuzika() {
    if (!aud) return;
    if (aud->OutputIsSilent(kLevelSamples)) {  // the median of silence
        Volume = 0.0f;
        return;
    }
    std::vector<float> samples(kLevelSamples);
    aud->GetOutputData(samples.data(), kLevelSamples, 0);
    for (float& s : samples)
        s = std::abs(s);
    // Only the middle value is needed, index 367 of 735, so a full sort is spared. A few loud
    // clicks hardly move a median.
    std::nth_element(samples.begin(), samples.begin() + kLevelSamples / 2, samples.end());
    Volume = samples[kLevelSamples / 2];
}

void MikControl::AddTime() {
    if (Volume > 0.0f) ++VremeJACE;
}

void MikControl::stopzasobe() {
    EndRecording();
    if (aud) aud->Stop();
    // The reset also lifts the hit hold. A hit pause still waiting is not stopped here and clears
    // the flag once more when it ends.
    udarac = false;
    StopSequence(kCycle);
    isSpeaking = false;
    AudioVisualizer::Record_can = false;
    // A pet sitting on the toilet stays there: a room restored during the visit keeps it.
    if (!PetOnToilet()) PlayPet(kIdle);
    ++resets_;
}

void MikControl::ToogleSound() {
    // Unticking only asks: the repeat is enabled at once if the permission is held, otherwise when
    // the host grants it. A missing toggle counts as unticked.
    if (Mikrofon && Mikrofon->isOn())
        MicControlIcon = false;
    else
        PremisijeZaTalkinga::AskForRecordingPremission();
}

void MikControl::HitPause() {
    udarac = true;
    StartSequence(HitPauseStep());
}

void MikControl::Hit() {
    udarac = true;
}

eng::Sequence MikControl::HitPauseStep() {
    udarac = true;
    co_await eng::WaitSeconds(kHitPauseSeconds);
    udarac = false;
}
