#include "game/customisation/closewarderobeandarangmant.h"

#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"

closewarderobeandarangmant::closewarderobeandarangmant() {
    Expose("Close", &closewarderobeandarangmant::Close);
}

void closewarderobeandarangmant::Close() {
    if (WardrobeMenager* wardrobe = Managers::Wardrobe()) wardrobe->WardrobeMode(false);
    if (ArrangementManager* arrangement = Managers::Arrangement())
        arrangement->ArrangementMode(false);
}
