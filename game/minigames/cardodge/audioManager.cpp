/*
 * Offers its sounds as named operations and keeps music and blast on one source, effects on
 * another.
 */
#include "game/minigames/cardodge/audioManager.h"

#include "engine/audio/AudioSource.h"

namespace cardodge {

audioManager::audioManager() {
    Expose("Stop", &audioManager::Stop);
    Expose("Boom1", &audioManager::Boom1);
    Expose("Lose", &audioManager::Lose);
}

void audioManager::Start() {
    // The isPlaying test keeps music that is already running from starting over.
    if (Muzika && Muzika->clip() && !Muzika->isPlaying()) {
        Muzika->loop = true;
        Muzika->Play();
    }
}

void audioManager::Stop() {
    if (Muzika) Muzika->Stop();
}

void audioManager::Boom1() {
    if (!Muzika || !Boom) return;
    // The source still loops from the music; left on, the blast would repeat.
    Muzika->loop = false;
    Muzika->SetClip(Boom);
    Muzika->Play();
}

void audioManager::Lose() {
    PlayEffect(loseJingle);
}

void audioManager::PlayEffect(const eng::ClipPtr& clip, float volume) {
    if (Efekti && clip) Efekti->PlayOneShot(clip, volume);
}

}  // namespace cardodge
