/*
 * Plays one of two interface clips through a single audio source, found on the same object in
 * Awake. Before Awake, or without a source, a request is silently dropped.
 */
#include "game/interaction/UISoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

UISoundPlayer::UISoundPlayer() {
    Expose("PlayConfirmationSound", &UISoundPlayer::PlayConfirmationSound);
    Expose("PlayCoinSound", &UISoundPlayer::PlayCoinSound);
}

void UISoundPlayer::Awake() {
    _GlobalSoundSource = gameObject().GetComponent<eng::AudioSource>();
}

void UISoundPlayer::PlayConfirmationSound() {
    PlayClip(ConfirmationSound);
}

void UISoundPlayer::PlayCoinSound() {
    PlayClip(CoinSound);
}

// Both sounds share this source, so each request replaces the clip set by the one before.
void UISoundPlayer::PlayClip(const eng::ClipPtr& clip) {
    if (!_GlobalSoundSource) return;
    _GlobalSoundSource->SetClip(clip);
    _GlobalSoundSource->volume = 0.5f;
    _GlobalSoundSource->Play();
}
