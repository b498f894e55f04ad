#include "game/interaction/FeedingContext.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

namespace feeding {
namespace {

// The renderer that shows the food: the first one that is not a text label.
eng::Renderer* FoodRenderer(const eng::GameObject& object) {
    for (eng::Renderer* r : object.GetComponents<eng::Renderer>())
        if (dynamic_cast<eng::TextMesh*>(r) == nullptr) return r;
    return nullptr;
}

}  // namespace

bool InterstitialShown() {
    const RoomManager* room = Managers::Room();
    if (room == nullptr) return false;
    const eng::GameObject* panel = room->InterStitial.get();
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

std::string FoodIdOf(const eng::GameObject& object) {
    const eng::Renderer* r = FoodRenderer(object);
    if (r == nullptr || !r->sharedMaterial()) return {};
    return r->sharedMaterial()->TextureName();
}

bool FoodShown(const eng::GameObject& object) {
    const eng::Renderer* r = FoodRenderer(object);
    return r != nullptr && r->visible();
}

void ShowFood(eng::GameObject& object, bool shown) {
    if (eng::Renderer* r = FoodRenderer(object)) r->SetVisible(shown);
}

}  // namespace feeding
