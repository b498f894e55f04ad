/*
 * Turns the rose's picture off in each late update that finds the room manager's `Tus` active; a
 * missing manager or `Tus` leaves it on.
 */
#include "game/home/ShowerRose.h"

#include "engine/core/GameObject.h"
#include "engine/render/PictureRenderer.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"

void ShowerRose::LateUpdate() {
    const RoomManager* room = Managers::Room();
    const bool handShowerOut = room && room->Tus && room->Tus->activeSelf();
    if (auto* picture = gameObject().GetComponent<eng::PictureRenderer>())
        picture->SetEnabled(!handShowerOut);
}
