#pragma once
// What the touch reactions read of the rest of the home, and the guard sets built from it. Each
// reads as "off" (or the pet as absent) when the manager it needs is missing, so the reactions
// also work in a home that lacks some managers.
//
// A press is ignored when any condition of its guard holds:
//   head:      on the toilet, asleep, music mode open, wardrobe on, interstitial shown
//   foot:      on the toilet, asleep, bedroom shown, music mode open, kitchen shown,
//              wardrobe on, interstitial shown
//   hand:      asleep, bedroom shown, guitar stage open, kitchen shown
//   cheek:     asleep, guitar stage open
//   furniture: arrangement on, mini-game panel shown, wardrobe on
#include "game/home/Rooms.h"

namespace eng {
class Animator;
}
class PlayManager;

namespace touch {

bool PetAwake();
// The toilet meter's rise is running: the pet sits on the toilet.
bool PetOnToilet();
// The sleep meter's value (100 without a meter, a rested pet).
float SleepValue();
bool RoomShown(Rooms room);
// The room manager's bedroom flag (the bedroom is the current room).
bool InBedRoom();
bool InterstitialShown();
bool MiniGamePanelShown();
bool WardrobeActive();
bool ArrangementActive();
// The pet stands on the toilet seat's place.
bool PetAtToiletSeat();

eng::Animator* Pet();
PlayManager* Happiness();

bool HeadGuarded();
bool FootGuarded();
bool HandGuarded();
bool CheekGuarded();
bool FurnitureGuarded();

}  // namespace touch
