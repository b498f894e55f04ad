/*
 * Plays the minigame's music and effects through two audio sources that Start adds to the
 * component's own object. The static calls reach them through the shared instance pointer, set in
 * Awake and cleared in OnDestroy, so callers need no reference. Before Start has run, or without
 * an instance, plays are dropped and volumes read as 0.
 */
#include "game/minigames/colourcircle/SoundManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

namespace colourcircle {

ENG_STATIC_RESET(ColourCircleSound) {
    SoundManager::instance = nullptr;
    GlobalValue::isMusic = true;
    GlobalValue::isSound = true;
}

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::OnDestroy() {
    // A second manager may have taken the pointer in its own Awake by now; clearing it regardless
    // would silence that one.
    if (instance == this) instance = nullptr;
}

void SoundManager::Start() {
    musicAudio = &gameObject().AddComponent<eng::AudioSource>();
    musicAudio->loop = true;
    musicAudio->volume = 0.5f;
    soundFx = &gameObject().AddComponent<eng::AudioSource>();
    if (mix) {
        const auto groups = mix->FindMatchingGroups("Master");
        if (!groups.empty()) {
            musicAudio->outputAudioMixerGroup = groups.front();
            soundFx->outputAudioMixerGroup = groups.front();
        }
    }
    // The switches are read once here, after the default volumes are set; a later volume setter
    // overrides the mute.
    if (!GlobalValue::isMusic) musicAudio->volume = 0.0f;
    if (!GlobalValue::isSound) soundFx->volume = 0.0f;
    PlaySfx("Start");
}

eng::ClipPtr SoundManager::Named(const std::vector<eng::ClipPtr>& clips, const std::string& name) {
    // Null entries are skipped and the first clip with the name wins, so a duplicate name further
    // on is unreachable.
    for (const eng::ClipPtr& c : clips)
        if (c && c->name() == name) return c;
    return nullptr;
}

void SoundManager::PlaySfx(const eng::ClipPtr& clip, float volume) {
    if (!instance || !instance->soundFx || !clip) return;
    instance->soundFx->PlayOneShot(clip, volume);
}

void SoundManager::PlaySfx(const std::string& name) {
    if (!instance) return;
    PlaySfx(Named(instance->sounds, name));
}

void SoundManager::PlayMusic(const std::string& name) {
    if (!instance || !instance->musicAudio) return;
    eng::ClipPtr clip = Named(instance->musics, name);
    if (!clip) return;
    instance->musicAudio->PlayOneShot(clip);
}

float SoundManager::MusicVolume() {
    return instance && instance->musicAudio ? instance->musicAudio->volume : 0.0f;
}
void SoundManager::SetMusicVolume(float value) {
    if (instance && instance->musicAudio) instance->musicAudio->volume = value;
}
float SoundManager::SoundVolume() {
    return instance && instance->soundFx ? instance->soundFx->volume : 0.0f;
}
void SoundManager::SetSoundVolume(float value) {
    if (instance && instance->soundFx) instance->soundFx->volume = value;
}

}  // namespace colourcircle
