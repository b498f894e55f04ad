// The room manager's back key, quit panel and panel-closing sequences.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/InventoryManager.h"
#include "game/home/Gift.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/interaction/Xylophone.h"
#include "game/minigames/MiniGames.h"

namespace {

// A reference that holds nothing is skipped, so panels and icons a scene leaves unset need no
// check at the call.
void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}
bool Shown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

// Everything the player did so far reaches the disk: the store and the fridge's foods.
void SaveEverything() {
    Preferences::Save();
    if (InventoryManager* inventory = Managers::Inventory()) inventory->Save();
}

// Seconds between the back key and the panel's closing, shared by all four closing sequences.
constexpr float kCloseDelay = 0.2f;
constexpr float kInterstitialClosedVolume = -3.9f;

}  // namespace

void RoomManager::ExposePanels() {
    Expose("Quit", &RoomManager::Quit);
    Expose("NoQuit", &RoomManager::NoQuit);
    Expose("CloseInterStitial", &RoomManager::CloseInterStitial);
    Expose("NextItem_func", &RoomManager::NextItem_func);
    // BackKey starts these two by name, so the texts here and there must match. WaithFalse and
    // WaithSupermarket take a delay and are started directly.
    ExposeSequence("gasisetings", &RoomManager::gasisetings);
    ExposeSequence("gasiInterstitial", &RoomManager::gasiInterstitial);
}

void RoomManager::Update() {
    // Held, not newly pressed: each step repeats in every frame of the press.
    eng::Input* input = eng::Input::Find(engine());
    if (input && input->GetBackKey()) BackKey();
}

void RoomManager::BackKey() {
    ::Gift* gift = scene().FindComponent<::Gift>(true);
    if (gift && gift->panelShown()) {
        // The gift panel hides the display, the quit panel with it: back closes the gift panel.
        gift->NoPress();
        return;
    }
    // Two of these are static flags, not shown objects. With OpenMiniPanel set, the stored
    // OpenMini not 1 and nothing else open, no branch below matches: the key then neither closes a
    // panel nor pauses.
    const bool panelOpen = MiniGames::OpenMiniPanel || Shown(InterStitial) || Shown(Supermarket) ||
                           Xylophone::IsOpenXyl || Shown(Settingspanel);
    if (!panelOpen) {
        Pause();
        return;
    }
    // This stored value is tested first, so when it is 1 the mini game closes even if another
    // panel is shown. A missing value counts as 0.
    if (Preferences::GetInt(PrefsKeys::OpenMini, 0) == 1) {
        // The pet moves at once, while the panels follow 0.2 s later.
        PlacePet(CharacterLivingRoomPostion);
        StartSequence(WaithFalse(kCloseDelay));
    } else if (Shown(Supermarket)) {
        StartSequence(WaithSupermarket(kCloseDelay));
    } else if (Shown(Settingspanel)) {
        StartSequence("gasisetings");
    } else if (Shown(InterStitial)) {
        StartSequence("gasiInterstitial");
    } else if (Xylophone::IsOpenXyl) {
        eng::LogInfo("back key: the music mode closes with its own button");
    }
}

void RoomManager::Pause() {
    OpenPause = true;
    for (const eng::ObjectRef* o : {&Play, &ArrangeIcon, &WarderobeIcon, &MicObject, &CoinsIcon})
        Show(*o, false);
    // The pet is placed and the progress saved before the quit panel appears, so Quit and NoQuit
    // both start from a saved state.
    PlacePet(PausePosition);
    SaveEverything();
    Show(QuitPanel, true);
}

void RoomManager::Quit() {
    // Saving comes before the request, so it does not depend on what still runs once the engine is
    // asked to stop.
    SaveEverything();
    eng::LogInfo("the player quit the game");
    engine().RequestQuit();
}

void RoomManager::NoQuit() {
    OpenPause = false;
    // Both editing modes end before the room is entered again below; either manager may be absent.
    if (ArrangementManager* a = Managers::Arrangement()) a->ArrangementMode(false);
    if (WardrobeMenager* w = Managers::Wardrobe()) w->WardrobeMode(false);
    // The first shown room in this order is entered again, which takes the pet out of its pause
    // position. With no room shown, the pet stays where it is.
    if (Shown(livingRoom)) {
        goToLivingRoom();
    } else if (Shown(Kitchen)) {
        goToKitchen();
    } else if (Shown(WC)) {
        goToWC();
    } else if (Shown(BedRoom)) {
        // The bedroom switch refuses a room already shown: the pet goes back to bed by hand.
        PlacePet(CharacterBedRoomPostion);
        TurnPet(CharacterBedRoomRotation);
        Show(WarderobeIcon, false);
        Show(Play, false);
    }
    // This follows the room switch, so these three end up shown whatever the switch did to them.
    for (const eng::ObjectRef* o : {&MicObject, &Volume, &CoinsIcon})
        Show(*o, true);
    SaveEverything();
    Show(QuitPanel, false);
}

// Reached by message from the panel's own close button. It undoes what the panel's start did: the
// banner returns and MasterVolume goes from -80 to -3.9.
void RoomManager::CloseInterStitial() {
    Show(InterStitial, false);
    adsVanta::ShowBanner();
    if (mixer) mixer->SetFloat("MasterVolume", kInterstitialClosedVolume);
}

void RoomManager::NextItem_func() {
    if (GlobalAudioSource && NextItem) GlobalAudioSource->PlayOneShot(NextItem, 1.0f);
}

eng::Sequence RoomManager::WaithFalse(float time) {
    co_await eng::WaitSeconds(time);
    scene().SendMessage("Konzola2d", "Close");
    scene().SendMessage("MIC", "ClosePanels");
    // Cleared last: until then BackKey still counts a panel as open, so a key held through the
    // delay does not pause the game.
    MiniGames::OpenMiniPanel = false;
}

eng::Sequence RoomManager::WaithSupermarket(float time) {
    co_await eng::WaitSeconds(time);
    MiniGames::OpenMiniPanel = false;
    // Nothing here hides the supermarket itself; leaving it is left to the switch to the kitchen.
    goToKitchen();
}

eng::Sequence RoomManager::gasisetings() {
    co_await eng::WaitSeconds(kCloseDelay);
    // Settings1 answers this by hiding its popup and bringing back the player's controls and the
    // banner.
    scene().SendMessage("GameManagers", "QuitSettings");
    MiniGames::OpenMiniPanel = false;
    scene().SendMessage("MIC", "ClosePanels");
}

eng::Sequence RoomManager::gasiInterstitial() {
    co_await eng::WaitSeconds(kCloseDelay);
    Show(InterStitial, false);
}
