/*
 * Answers yes-or-no and value questions about the home by asking the managers afresh on each call;
 * nothing is cached here, so an answer holds only for the moment it is asked. The small queries
 * each handle a missing manager themselves, which lets the guards at the end combine them without
 * null checks.
 */
#include "game/interaction/TouchGuards.h"

#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

namespace touch {
namespace {
// Uses the state in the hierarchy, so a panel under a hidden parent counts as not shown; an empty
// reference does too.
bool Shown(const eng::ObjectRef& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

// Without a player manager the pet reads as not awake, so the head, foot, hand and cheek guards
// all hold and those presses are ignored.
bool PetAwake() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr && p->isAwake;
}

bool PetOnToilet() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr && p->wc != nullptr && p->wc->incValueCoroutineIsRunning;
}

// The fallback of 100 applies when either the player manager or its sleep meter is missing.
float SleepValue() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr && p->sleep != nullptr ? p->sleep->value : 100.0f;
}

bool RoomShown(Rooms room) {
    const RoomManager* r = Managers::Room();
    return r != nullptr && r->isShown(room);
}

bool InBedRoom() {
    const RoomManager* r = Managers::Room();
    return r != nullptr && r->isInBedRoom();
}

bool InterstitialShown() {
    const RoomManager* r = Managers::Room();
    return r != nullptr && Shown(r->InterStitial);
}

bool MiniGamePanelShown() {
    const RoomManager* r = Managers::Room();
    return r != nullptr && Shown(r->MiniGamePanel);
}

bool WardrobeActive() {
    const WardrobeMenager* w = Managers::Wardrobe();
    return w != nullptr && w->isActiveWarderobe;
}

bool ArrangementActive() {
    const ArrangementManager* a = Managers::Arrangement();
    return a != nullptr && a->isActiveArrangment;
}

// The positions are compared exactly, with no tolerance: a pet still moving towards the seat, or a
// hair away from it, does not count.
bool PetAtToiletSeat() {
    const RoomManager* r = Managers::Room();
    return r != nullptr && r->Character &&
           r->Character->transform.GetPosition() == r->CharacterWCPostionToilet;
}

eng::Animator* Pet() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->anim : nullptr;
}

PlayManager* Happiness() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->play : nullptr;
}

bool HeadGuarded() {
    return PetOnToilet() || !PetAwake() || Xylophone::IsOpenXyl || WardrobeActive() ||
           InterstitialShown();
}

bool FootGuarded() {
    return PetOnToilet() || !PetAwake() || RoomShown(Rooms::BedRoom) || Xylophone::IsOpenXyl ||
           RoomShown(Rooms::Kitchen) || WardrobeActive() || InterstitialShown();
}

// Neither the toilet, the wardrobe nor the music mode is asked about here, so a hand still reacts
// in those cases where the head does not.
bool HandGuarded() {
    return !PetAwake() || RoomShown(Rooms::BedRoom) || PlayGuitar::isOpen ||
           RoomShown(Rooms::Kitchen);
}

bool CheekGuarded() {
    return !PetAwake() || PlayGuitar::isOpen;
}

// The pet's own state plays no part, so the furniture also answers while the pet sleeps.
bool FurnitureGuarded() {
    return ArrangementActive() || MiniGamePanelShown() || WardrobeActive();
}

}  // namespace touch
