/*
 * Sends the player to the supermarket on a press, once three blocking checks all read false and a
 * room manager exists.
 */
#include "game/interaction/ClickOnFridge.h"

#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/interaction/FeedingContext.h"

void ClickOnFridge::OnPointerDown() {
    if (feeding::InterstitialShown() || feeding::PauseOpen() || feeding::ArrangementActive())
        return;
    if (RoomManager* room = Managers::Room()) room->goToSupermarket();
}
