/*
 * Sets the picture on or off in each late update from a static test that reads the player and room
 * managers and stores nothing.
 */
#include "game/home/ToiletSeatFront.h"

#include "engine/core/GameObject.h"
#include "engine/render/PictureRenderer.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/WCManager.h"

bool ToiletSeatFront::PetSitsOnToilet() {
    const PlayerManager* player = Managers::Player();
    const RoomManager* room = Managers::Room();
    // Any missing manager counts as no visit.
    return player && player->wc && player->wc->numberTwo && room && room->isShown(Rooms::WC);
}

void ToiletSeatFront::LateUpdate() {
    if (auto* picture = gameObject().GetComponent<eng::PictureRenderer>())
        picture->SetEnabled(PetSitsOnToilet());
}
