/*
 * Looks up foodId in the catalogue and writes both labels, skipping a label that is unset. Without
 * a match the title falls back to the id itself and the price stays empty.
 */
#include "game/economy/PotionTag.h"

#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/economy/DatabaseManager.h"

void PotionTag::Refresh() {
    std::string title = foodId;
    std::string price;
    if (const DatabaseManager* database = Managers::Database()) {
        for (const auto& food : database->allFoodList()) {
            if (food && food->ID == foodId) {
                title = food->Title;
                price = std::to_string(food->Price);
                break;
            }
        }
    }
    if (label) label->text = title + "\n" + effect;
    if (priceLabel) priceLabel->text = price;
}
