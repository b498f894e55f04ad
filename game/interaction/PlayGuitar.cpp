/*
 * Runs the stage show as one timed sequence that drives the curtain's animator, the pet's animator
 * and the song in turn. ZavesaDrop starts it, and the static isOpen stays true from the first step
 * to the last.
 */
#include "game/interaction/PlayGuitar.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/Managers.h"
#include "game/needs/PlayerManager.h"

void PlayGuitar::Start() {
    if (GitaraObjekat) GitaraObjekat->SetActive(false);
    if (Zavesa) Zavesa->SetActive(false);
    // The flag is static and outlives the object, so a show cut short could leave it true; a new
    // stage starts by clearing it.
    isOpen = false;
}

void PlayGuitar::ZavesaDrop() {
    if (Zavesa) Zavesa->SetActive(true);
    StartSequence("Show", Show());
}

// The waits add up to 2 + 1.5 + 8 + 3 + 1.7 = 16.2 s, plus one frame.
eng::Sequence PlayGuitar::Show() {
    isOpen = true;
    ShowIcons(false);
    co_await eng::WaitSeconds(firstWait);
    if (_anim) _anim->Play("Zavesa");
    if (GitaraObjekat) GitaraObjekat->SetActive(true);
    co_await eng::NextFrame{};
    PlayPet("Gitara");
    co_await eng::WaitSeconds(takeGuitarWait);
    if (_anim) _anim->Play("zavesanagore");
    if (Gitara) {
        Gitara->SetClip(Song);
        Gitara->Play();
    }
    co_await eng::WaitSeconds(songWait);
    if (Gitara) Gitara->Stop();
    // The curtain closes first, so that the return to idle and the guitar's removal 3 s later
    // happen behind it.
    if (_anim) _anim->Play("Zavesa");
    co_await eng::WaitSeconds(curtainWait);
    PlayPet("1_Idle");
    if (GitaraObjekat) GitaraObjekat->SetActive(false);
    if (_anim) _anim->Play("zavesanagore");
    co_await eng::WaitSeconds(lastWait);
    ShowIcons(true);
    if (Zavesa) Zavesa->SetActive(false);
    isOpen = false;
}

void PlayGuitar::ShowIcons(bool shown) {
    for (eng::ObjectRef& icon : Ikonica)
        if (icon) icon->SetActive(shown);
}

void PlayGuitar::PlayPet(const char* state) {
    PlayerManager* player = Managers::Player();
    if (player && player->anim) player->anim->Play(state);
}
