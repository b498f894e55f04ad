/*
 * Opens and closes the music mode and plays its two drums. GoXyl starts the Opening sequence,
 * which raises the shared IsOpenXyl flag, waits briefly and then swaps the home's icons for the
 * instruments. Quit undoes the swap, either directly or through ExitStep after the back key. The
 * MikControl hit flag stays raised from opening until Quit lowers it, unless other code changes
 * it.
 */
#include "game/interaction/Xylophone.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/needs/PlayerManager.h"
#include "game/talking/MikControl.h"

Xylophone::Xylophone() {
    Expose("GoXyl", &Xylophone::GoXyl);
    Expose("Quit", &Xylophone::Quit);
    Expose("OneTap", &Xylophone::OneTap);
    Expose("TwoTap", &Xylophone::TwoTap);
}

// The flag is static and outlives the component, so a scene left with the mode open would
// otherwise start as if it were still open.
void Xylophone::Start() {
    IsOpenXyl = false;
}

void Xylophone::Update() {
    const eng::Input* input = eng::Input::Find(engine());
    if (input && input->GetBackKey() && IsOpenXyl) StartSequence("ExitStep", ExitStep(backKeyWait));
}

// The play collider is switched off at once, before the opening wait, and stays off until Quit.
void Xylophone::GoXyl() {
    if (RoomManager* room = Managers::Room())
        if (room->playCollider) room->playCollider->SetActive(false);
    StartSequence("Opening", Opening());
}

eng::Sequence Xylophone::Opening() {
    MikControl::udarac = true;
    // Started as a sequence of its own and not awaited, so its 0.1 s runs alongside the opening
    // and does not lengthen it.
    StartSequence("ShortHit", ShortHit(0.1f));
    // The advert controller stops asking for videos while the music plays (and starts again
    // once the mode has closed).
    adsVanta::TrebaDaUgasi();
    if (RoomManager* room = Managers::Room()) {
        if (room->Gift) room->Gift->SetActive(false);
        if (room->MarketingIcon) room->MarketingIcon->SetActive(false);
    }
    // Raised before the wait, so code that reads the flag, such as the head and foot guards,
    // already sees the mode as open during the 0.2 s before the instruments appear.
    IsOpenXyl = true;
    co_await eng::WaitSeconds(openWait);
    PlayPet("bubnjevi dolaze");
    if (Dirke) Dirke->SetActive(true);
    if (KsilBack) KsilBack->SetActive(true);
    if (KsilofonObject) KsilofonObject->SetActive(true);
    SetHud(true);
}

eng::Sequence Xylophone::ShortHit(float seconds) {
    // Sets the hit flag and waits; it does not clear it (Quit does).
    MikControl::udarac = true;
    co_await eng::WaitSeconds(seconds);
}

void Xylophone::Quit() {
    MikControl::udarac = false;
    RoomManager* room = Managers::Room();
    if (room && room->playCollider) room->playCollider->SetActive(true);
    if (room && room->Settings) room->Settings->SetActive(true);
    if (KsilIcon) KsilIcon->SetActive(true);
    if (Dirke) Dirke->SetActive(false);
    IsOpenXyl = false;
    PlayPet("bubnjevi odlaze");
    if (KsilofonObject) KsilofonObject->SetActive(false);
    if (KsilBack) KsilBack->SetActive(false);
    SetHud(false);
    if (room && room->MarketingIcon) room->MarketingIcon->SetActive(true);
    if (PlayerUI) PlayerUI->SetActive(true);
    // Comes last, so listeners find IsOpenXyl already false and the home's icons back.
    onQuit.Invoke();
}

// The mode still counts as open during the wait; only Quit clears the flag.
eng::Sequence Xylophone::ExitStep(float seconds) {
    co_await eng::WaitSeconds(seconds);
    Quit();
}

// The pet's animation plays even when there is no drum source.
void Xylophone::OneTap() {
    PlayPet("tufko svira 1");
    if (Bubanj) Bubanj->PlayOneShot(JedanUdarac);
}

void Xylophone::TwoTap() {
    PlayPet("tufko svira 2");
    if (Bubanj) Bubanj->PlayOneShot(DrugiUdarac);
}

// Works in both directions only for the five room icons. The settings button, the mode's icon and
// the player's display are just hidden here; Quit shows those itself.
void Xylophone::SetHud(bool musicMode) {
    // Opening hides the display's icons; closing shows them again.
    const bool shown = !musicMode;
    RoomManager* room = Managers::Room();
    if (room) {
        for (eng::ObjectRef* icon : {&room->Volume, &room->ArrangeIcon, &room->WarderobeIcon,
                                     &room->MicObject, &room->Play})
            if (*icon) (*icon)->SetActive(shown);
        if (musicMode && room->Settings) room->Settings->SetActive(false);
    }
    if (musicMode) {
        if (KsilIcon) KsilIcon->SetActive(false);
        if (PlayerUI) PlayerUI->SetActive(false);
    }
}

void Xylophone::PlayPet(const char* state) {
    PlayerManager* player = Managers::Player();
    if (player && player->anim) player->anim->Play(state);
}
