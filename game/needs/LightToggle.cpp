/*
 * Switches the lamp and keeps the pet's waking state, the sleep meter, the night shade and the
 * ambient light in step with it. Start derives the room from isAwake; from then on Toggle goes the
 * other way and derives isAwake from the lamp. A tap passes the checks in OnPointerDown first,
 * while a direct call to Toggle skips them.
 */
#include "game/needs/LightToggle.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Light.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"

ENG_STATIC_RESET(LightToggle) {
    LightToggle::ambientIntensityON = 0.8f;
    LightToggle::ambientIntensityOFF = 0.2f;
}

namespace {
void Show(const eng::ObjectRef& o, bool shown) {
    if (o) o->SetActive(shown);
}
// A missing player manager counts as asleep, so the room then starts dark.
bool PetAwake() {
    return Managers::Player() && Managers::Player()->isAwake;
}
}  // namespace

LightToggle::LightToggle() {
    // The string is the exposed name; renaming the method does not change it.
    Expose("Toggle", &LightToggle::Toggle);
}

// Both components are looked up here because Start already switches the light.
void LightToggle::Awake() {
    lightToToggle = gameObject().GetComponent<eng::Light>();
    _toogleSound = gameObject().GetComponent<eng::AudioSource>();
}

void LightToggle::Start() {
    const bool awake = PetAwake();
    SetLights(awake);
    eng::RenderSettings::ambientIntensity = awake ? ambientIntensityON : ambientIntensityOFF;
    Show(BlackScreen, !awake);
    _anim = Managers::Player() ? Managers::Player()->anim : nullptr;
}

void LightToggle::OnPointerDown() {
    const RoomManager* room = Managers::Room();
    // The sleep potion panel, for one, sets OpenPause while it is up.
    if (room && room->OpenPause) return;
    if (Managers::Arrangement() && Managers::Arrangement()->isActiveArrangment) return;
    Toggle();
    // Runs after the switch, when isAwake already holds the new state.
    if (Managers::Player() && Managers::Player()->sleep)
        Managers::Player()->sleep->IncDecSleepValue();
}

void LightToggle::SetLights(bool on) {
    if (lightToToggle) lightToToggle->SetEnabled(on);
    for (eng::Light* light : moreLights)
        if (light) light->SetEnabled(on);
}

void LightToggle::Toggle() {
    adsVanta::ShowInterstitial("LampaSpavacaSobaLok");
    if (_toogleSound && switchClip) _toogleSound->PlayOneShot(switchClip);
    PlayerManager* player = Managers::Player();
    SleepManager* sleep = player ? player->sleep : nullptr;
    RoomManager* room = Managers::Room();
    if (_anim == nullptr && player) _anim = player->anim;  // tapped before its first frame
    // The light itself decides the direction, not isAwake, so it has to be read before either
    // branch changes it.
    const bool lampOn = lightToToggle && lightToToggle->enabled();
    if (lampOn) {
        if (lightToToggle) lightToToggle->SetEnabled(false);
        // Changed before the sleep meter is called, so code that asks PetAwake from there on gets
        // the new answer.
        if (player) player->isAwake = false;
        if (sleep) sleep->IncSleepValue();
        if (_anim) _anim->Play("18_2_Spava");
        Show(BlackScreen, true);
        if (room) Show(room->ArrangeIcon, false);
        eng::RenderSettings::ambientIntensity = ambientIntensityOFF;
        // The sleeping pet's Z letters rise while it sleeps in the bedroom.
        if (room) room->StartZ();
    } else {
        // Undoes what StartZ began when the pet fell asleep, before the pet is woken.
        if (room) {
            room->DestroyZEf();
            room->Cancel();
        }
        if (lightToToggle) lightToToggle->SetEnabled(true);
        if (player) player->isAwake = true;
        if (sleep) sleep->DecSleepValue();
        if (_anim) _anim->Play("21_Kad_ustane");
        if (room) Show(room->ArrangeIcon, true);
        Show(BlackScreen, false);
        eng::RenderSettings::ambientIntensity = ambientIntensityON;
    }
    // Read again after the switch, so the further lights copy the lamp's new state rather than the
    // old one.
    const bool on = lightToToggle && lightToToggle->enabled();
    for (eng::Light* light : moreLights)
        if (light) light->SetEnabled(on);
}
