/*
 * Routes each sound request through one method that picks a source and starts the clip on it.
 * Other classes reach the running instance through a static pointer, which is null before the
 * start and after the destruction, so they test it first.
 */
#include "game/minigames/tapjump/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"

namespace tapjump {

ENG_STATIC_RESET(TapJumpSound) {
    SoundController::Static = nullptr;
}

void SoundController::Start() {
    Static = this;
}

void SoundController::OnDestroy() {
    // The test keeps a newer instance registered if it started before this one was destroyed.
    if (Static == this) Static = nullptr;
}

void SoundController::PlayClickSound() {
    swithAudioSources(ClickSound);
}
void SoundController::PlayBallUp() {
    swithAudioSources(ballUp);
}
void SoundController::PlayScoreIncrease() {
    swithAudioSources(ScoreIncrease);
}
void SoundController::PlayGameOver() {
    // Muted before the clip is looked at, so the music falls silent even without a game-over clip.
    if (bgAudio) bgAudio->volume = 0.0f;
    swithAudioSources(GameOver);
}
void SoundController::PlayBulbBroken() {
    swithAudioSources(BulbBrokenSound);
}
void SoundController::PlayElectricalShock() {
    swithAudioSources(ElecricalShocksound);
}
void SoundController::PlayPower() {
    swithAudioSources(powersound);
}

void SoundController::swithAudioSources(const eng::ClipPtr& clip) {
    if (!clip) return;
    eng::AudioSource* first = audioSources[0];
    eng::AudioSource* second = audioSources[1];
    // With both sources busy the second is taken over, so its current clip gives way to the new
    // one.
    eng::AudioSource* source = first && first->isPlaying() && second ? second : first;
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace tapjump
