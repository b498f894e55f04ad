/*
 * Switches off both customisation modes through their managers, whether or not either mode is on;
 * a manager that is missing or inactive is passed over.
 */
#include "game/customisation/closewarderobeandarangmant.h"

#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"

closewarderobeandarangmant::closewarderobeandarangmant() {
    Expose("Close", &closewarderobeandarangmant::Close);
}

void closewarderobeandarangmant::Close() {
    LeaveModes();
}

void closewarderobeandarangmant::LeaveModes() {
    // Only the home scene's own managers: after it is left the accessors hold copies.
    WardrobeMenager* wardrobe = Managers::Wardrobe();
    // The wardrobe goes first, so a purchase made in it is answered and cleared before the
    // arrangement mode is left.
    if (wardrobe && wardrobe->isActiveAndEnabled()) wardrobe->WardrobeMode(false);
    ArrangementManager* arrangement = Managers::Arrangement();
    if (arrangement && arrangement->isActiveAndEnabled()) arrangement->ArrangementMode(false);
}
