/*
 * Adds a read-only picture of the fridge and the cart to a JSON object, each part only if its
 * manager exists.
 */
#include "game/economy/InventoryDump.h"

#include <nlohmann/json.hpp>

#include "game/core/Managers.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"

void DumpInventoryState(nlohmann::json& out) {
    if (const InventoryManager* inventory = Managers::Inventory()) {
        // Starting from an explicit array makes an empty inventory come out as [] and not as null.
        // The counts leave out the units on the shelf: a food whose single unit is shown is listed
        // with 0 here and by its id in the slots.
        nlohmann::json items = nlohmann::json::array();
        for (const auto& [id, count] : inventory->_items.Entries())
            items.push_back({id, count});
        nlohmann::json slots = nlohmann::json::array();
        for (std::size_t i = 0; i < inventory->foodContainers.size(); ++i) {
            const std::string id = inventory->ShownFood(i);
            slots.push_back(id.empty() ? nlohmann::json(nullptr) : nlohmann::json(id));
        }
        out["inventory"] = {{"items", std::move(items)}, {"slots", std::move(slots)}};
    }
    if (const FoodShelfManager* shelves = Managers::FoodShelf()) {
        int copies = 0;
        for (const eng::ObjectRef& copy : shelves->foodInCart)
            copies += static_cast<bool>(copy);
        out["cart"] = copies;
    }
}
