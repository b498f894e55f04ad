/*
 * Opens the sleep potion panel and carries out its answers. Opening hides the HUD and blocks the
 * room through OpenPause; Yes and No bring the HUD back and leave through CloseToLivingRoom. Both
 * ways of paying share FillSleep, which writes the preference but leaves the flush to its caller's
 * Save.
 */
#include "game/needs/NapitakSpavanje.h"

#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/CoinManager.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"

namespace {

void Show(const eng::ObjectRef& o, bool shown) {
    if (o) o->SetActive(shown);
}

void ShowHud() {
    if (RoomManager* room = Managers::Room()) Show(room->HudCanvas, true);
}

}  // namespace

NapitakSpavanje::NapitakSpavanje() {
    Expose("KupljenNapitak", &NapitakSpavanje::KupljenNapitak);
    Expose("Yes", &NapitakSpavanje::Yes);
    Expose("No", &NapitakSpavanje::No);
    Expose("KupljenNapitakPare", &NapitakSpavanje::KupljenNapitakPare);
}

void NapitakSpavanje::KupljenNapitak() {
    RoomManager* room = Managers::Room();
    if (room) {
        Show(room->HudCanvas, false);
        // The panel blocks the room behind it (the lamp, the room switches) until it closes.
        room->OpenPause = true;
    }
    Show(Napitak1, true);
}

void NapitakSpavanje::FillSleep() {
    SleepManager* sleep = Managers::Player() ? Managers::Player()->sleep : nullptr;
    if (sleep == nullptr) return;
    sleep->value = 100.0f;
    // The value is set directly, without a rise, so the slider and label must be refreshed by
    // hand. A running IncValue finds 100 at its next check and ends.
    sleep->SetSlider();
    sleep->SetPercentageText();
    // Written with the coins it cost, so the flush that follows keeps both or neither.
    Preferences::SetFloat(PrefsKeys::sleepValue, sleep->value);
}

void NapitakSpavanje::CloseToLivingRoom() {
    Show(Napitak1, false);
    RoomManager* room = Managers::Room();
    if (room == nullptr) return;
    Show(room->Character, true);
    // Until this is cleared, LightToggle ignores taps on the lamp.
    room->OpenPause = false;
    room->goToLivingRoom();
}

void NapitakSpavanje::Yes() {
    ShowHud();
    // The meter is filled before the video is requested, so the potion does not depend on how the
    // video ends.
    FillSleep();
    adsVanta::ShowRewardVide0();
    CloseToLivingRoom();
    Preferences::Save();
}

void NapitakSpavanje::No() {
    ShowHud();
    CloseToLivingRoom();
}

void NapitakSpavanje::KupljenNapitakPare() {
    ShowHud();
    CoinManager* coins = Managers::Coin();
    // Exactly 70 coins are enough; with 69 it returns before the meter or the coins change.
    if (coins == nullptr || coins->value < kPrice) return;
    FillSleep();
    coins->RemoveCoins(kPrice);
    Preferences::Save();
}
