/*
 * Opens and closes the gift panel using the room manager's state. Press hides the interface, parks
 * the pet and sets OpenPause; both panel buttons end in ClosePanel, which lifts the pause and
 * returns to the living room.
 */
#include "game/home/Gift.h"

#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"

namespace {
bool Shown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}
void Show(const eng::ObjectRef& o, bool value) {
    if (o) o->SetActive(value);
}
}  // namespace

Gift::Gift() {
    Expose("Press", &Gift::Press);
    Expose("ShowVideo1", &Gift::ShowVideo1);
    Expose("NoPress", &Gift::NoPress);
}

void Gift::Start() {
    Show(Gift1, false);
}

void Gift::Press() {
    RoomManager* room = Managers::Room();
    if (!room) return;
    if (Shown(room->InterStitial) || Shown(room->MiniGamePanel) || Shown(room->Settingspanel))
        return;
    Show(room->HudCanvas, false);
    Show(Gift1, true);
    if (room->Character) room->Character->transform.SetPosition(room->PausePosition);
    room->OpenPause = true;
    Show(room->Gift, false);
}

void Gift::ShowVideo1() {
    ClosePanel(true);
}

void Gift::NoPress() {
    ClosePanel(false);
}

void Gift::ClosePanel(bool withVideo) {
    RoomManager* room = Managers::Room();
    if (!room) return;
    Show(room->HudCanvas, true);
    if (withVideo) adsVanta::ShowRewardVide0();
    Show(Gift1, false);
    Show(room->Character, true);
    // Must be cleared before the next call: goToLivingRoom returns early while OpenPause is set,
    // which would leave the pet at PausePosition.
    room->OpenPause = false;
    room->goToLivingRoom();
}
