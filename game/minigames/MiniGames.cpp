/*
 * Decides whether the pet may play and opens or closes the launcher panel, keeping the static
 * flags, the saved key, the panel object and the pet's position in step. A tap tests the guard
 * once and opens at once; the button waits half a second and tests again before it opens. Awake
 * rebuilds the open or closed state from the saved key, so OpenPanel and Close each save it when
 * they change it.
 */
#include "game/minigames/MiniGames.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/interaction/PlayGuitar.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"

ENG_STATIC_RESET(MiniGamesOpenMini) {
    MiniGames::OpenMini = 0;
}

namespace {
// Below this sleep value the pet is too tired to play and the hint shows (at it: nothing).
constexpr float kSleepyBelow = 10.0f;
constexpr float kHintSeconds = 2.0f;
constexpr float kButtonWait = 0.5f;
}  // namespace

MiniGames::MiniGames() {
    Expose("Close", &MiniGames::Close);
    Expose("OpenMiniButton", &MiniGames::OpenMiniButton);
}

float MiniGames::SleepValue() {
    const PlayerManager* player = Managers::Player();
    return player && player->sleep ? player->sleep->value : 100.0f;
}

// A missing arrangement, wardrobe or room manager does not block play, but a missing player does.
// The last test is strict: a sleep value of 10 fails and 10.5 passes.
bool MiniGames::GuardHolds() {
    const ArrangementManager* arrangement = Managers::Arrangement();
    const WardrobeMenager* wardrobe = Managers::Wardrobe();
    const PlayerManager* player = Managers::Player();
    const RoomManager* room = Managers::Room();
    if (arrangement && arrangement->isActiveArrangment) return false;
    if (wardrobe && wardrobe->isActiveWarderobe) return false;
    if (PlayGuitar::isOpen) return false;
    if (!player || !player->isAwake) return false;
    if (room && room->OpenPause) return false;
    return SleepValue() > kSleepyBelow;
}

void MiniGames::Awake() {
    if (SleepPotion) SleepPotion->SetActive(false);
    // The static's current value is the fallback, so with no saved key the panel keeps its state
    // in memory, which is 0 after a reset.
    OpenMini = Preferences::GetInt(PrefsKeys::OpenMini, OpenMini);
    if (OpenMini == 1) {
        OpenMiniPanel = true;
        if (MiniGamesPanel) MiniGamesPanel->SetActive(true);
        MovePet(true);
        if (Macka) Macka->volume = 0.0f;
    } else if (OpenMini == 0) {
        OpenMiniPanel = false;
        if (MiniGamesPanel) MiniGamesPanel->SetActive(false);
        if (Macka) Macka->volume = 1.0f;
    }
}

void MiniGames::OnPointerDown() {
    // A failed guard alone gives no hint: with sleep at 50 and the wardrobe open, the tap does
    // nothing.
    if (GuardHolds()) {
        OpenPanel(false);
    } else if (SleepValue() < kSleepyBelow) {
        StartSequence("DestroySleep", DestroySleep(kHintSeconds));
    }
}

void MiniGames::OpenMiniButton() {
    StartSequence("WaithMini", WaithMini(kButtonWait));
}

eng::Sequence MiniGames::WaithMini(float Time) {
    if (!GuardHolds() && SleepValue() < kSleepyBelow)
        StartSequence("DestroySleep", DestroySleep(kHintSeconds));
    co_await eng::WaitSeconds(Time);
    // Tested afresh, because the pet may have fallen asleep or a menu may have opened during the
    // wait.
    if (GuardHolds()) OpenPanel(true);
}

eng::Sequence MiniGames::DestroySleep(float Time) {
    if (SleepPotion) SleepPotion->SetActive(true);
    co_await eng::WaitSeconds(Time);
    if (SleepPotion) SleepPotion->SetActive(false);
}

void MiniGames::OpenPanel(bool hideBanner) {
    OpenMini = 1;
    OpenMiniPanel = true;
    Preferences::SetInt(PrefsKeys::OpenMini, 1);
    Preferences::Save();
    if (MiniGamesPanel) MiniGamesPanel->SetActive(true);
    if (hideBanner) adsVanta::HideBanner();
    MovePet(true);
}

void MiniGames::Close() {
    OpenMini = 0;
    OpenMiniPanel = false;
    Preferences::SetInt(PrefsKeys::OpenMini, 0);
    Preferences::Save();
    if (MiniGamesPanel) MiniGamesPanel->SetActive(false);
    MovePet(false);
    if (RoomManager* room = Managers::Room())
        if (room->ButonsMain) room->ButonsMain->SetActive(true);
    if (HudCanvas) HudCanvas->SetActive(true);
}

void MiniGames::MovePet(bool toPause) {
    RoomManager* room = Managers::Room();
    // The panel still opens and closes where there is no pet to move.
    if (!room || !room->Character) return;
    room->Character->transform.SetPosition(toPause ? room->PausePosition
                                                   : room->CharacterLivingRoomPostion);
}
