/*
 * Answers feeding's questions from the managers and from an object's food picture. Nothing is
 * cached here: each call asks the managers again, so a change in them shows at the next call.
 * Whether a food is shown or hidden goes through one pair of helpers, which EatFood and DragFood
 * use to agree on what has been eaten.
 */
#include "game/interaction/FeedingContext.h"

#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/economy/FoodUnit.h"
#include "game/economy/ShelfSlotLook.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

namespace feeding {

bool InterstitialShown() {
    const RoomManager* room = Managers::Room();
    if (room == nullptr) return false;
    const eng::GameObject* panel = room->InterStitial.get();
    // Tests the whole hierarchy, so a panel that is active itself but sits under an inactive
    // parent does not block feeding.
    return panel != nullptr && panel->activeInHierarchy();
}

bool PauseOpen() {
    const RoomManager* room = Managers::Room();
    return room != nullptr && room->OpenPause;
}

bool ArrangementActive() {
    const ArrangementManager* a = Managers::Arrangement();
    return a != nullptr && a->isActiveArrangment;
}

eng::Animator* PetAnimator() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->anim : nullptr;
}

// Returned without a look at its active state, because DragFood needs the pointer to switch the
// mouth on.
eng::GameObject* Mouth() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->eatCollider.get() : nullptr;
}

EatManager* Hunger() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->eat : nullptr;
}
PlayManager* Happiness() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->play : nullptr;
}
WCManager* Toilet() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->wc : nullptr;
}
SleepManager* Sleep() {
    const PlayerManager* p = Managers::Player();
    return p != nullptr ? p->sleep : nullptr;
}

// The picture wins over the FoodUnit when both are present. EatFood looks the result up in the
// food list, so texture names have to equal the ids there.
std::string FoodIdOf(const eng::GameObject& object) {
    std::string id = shelfslot::TextureName(object);
    // A food without a picture still knows what it is.
    if (id.empty())
        if (const FoodUnit* unit = object.GetComponent<FoodUnit>()) id = unit->foodId;
    return id;
}

bool FoodShown(const eng::GameObject& object) {
    return shelfslot::Shown(object);
}

void ShowFood(eng::GameObject& object, bool shown) {
    shelfslot::Show(object, shown);
}

}  // namespace feeding
