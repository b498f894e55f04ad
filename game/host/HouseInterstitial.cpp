/*
 * Mutes the game and hides the banner when the promotion panel starts, and passes clicks and
 * banner requests on as messages. Closing goes through the room manager, which hides the panel and
 * raises the volume again.
 */
#include "game/host/HouseInterstitial.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "game/host/HostObjects.h"
#include "game/host/adsVanta.h"
#include "game/host/zainter.h"

ENG_STATIC_RESET(zainter) {
    // A static pointer is not tied to one engine's life, so it must be cleared by hand.
    zainter::instance = nullptr;
}

namespace {
constexpr float kSilence = -80.0f;
}

void InterStitial::Start() {
    if (mixer) mixer->SetFloat("MasterVolume", kSilence);
    adsVanta::HideBanner();
}

void GasiBaner::Start() {
    adsVanta::HideBanner();
}

void sakrijvidi::SakrijBaner() {
    scene().SendMessage(HostObjects::Ads, "BanerceGAsi", "");
}

void sakrijvidi::PrikaziBaner() {
    scene().SendMessage(HostObjects::Ads, "Banerce", "");
}

zainter::zainter() {
    Expose("ZaKlike", &zainter::ZaKlike);
    Expose("CloseInterstitial", &zainter::CloseInterstitial);
}

void zainter::ZaKlike() {
    // The click counts even when no sound is set.
    ++clicks_;
    if (Zvuk && Pesma) Zvuk->PlayOneShot(Pesma);
}

void zainter::CloseInterstitial() {
    ZaKlike();
    // The room manager, on the home scene's managers object, closes the panel.
    scene().SendMessage("Managers", "CloseInterStitial");
}
