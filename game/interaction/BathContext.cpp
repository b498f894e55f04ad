/*
 * Gives the bathing code stateless access to the room manager, the scene and the toilet meter,
 * looked up anew on each call so that no pointer is kept between calls.
 */
#include "game/interaction/BathContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/interaction/FeedingContext.h"
#include "game/needs/WCManager.h"

namespace bath {

void ShowPetTouchAreas(bool shown) {
    RoomManager* room = Managers::Room();
    if (room == nullptr) return;
    // The references are tested one by one, so an unset collider doesn't keep the others from
    // switching.
    for (const eng::ObjectRef* o : {&room->playCollider, &room->headCollider, &room->footCollider})
        if (*o) (*o)->SetActive(shown);
}

std::vector<eng::GameObject*> Bubbles(const eng::Scene& scene) {
    return scene.FindAllWithTagIncludingInactive(kFoamTag);
}

bool PetOnToilet() {
    const WCManager* wc = feeding::Toilet();
    return wc != nullptr && wc->numberTwo;
}

}  // namespace bath
