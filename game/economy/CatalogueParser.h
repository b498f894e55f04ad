#pragma once
// Reading the catalogue file into plain records. Everything is built into one Catalogue value,
// so a fault anywhere in the file leaves whatever held the old lists untouched.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/CatalogueLayout.h"
#include "game/economy/Food.h"
#include "game/economy/Item.h"
#include "game/economy/Level.h"

// Whether the item with this id has been bought (the store holds a key equal to it).
using BoughtPredicate = std::function<bool(const std::string& id)>;

struct Catalogue {
    std::array<ItemList, kItemCategories.size()> itemLists;  // in kItemCategories order
    std::array<FoodList, kFoodTypes.size()> foodLists;       // in kFoodTypes order
    ItemList allItemsList;                                   // rooms, then wardrobe, in file order
    FoodList allFoodList;                                    // every food type, in file order
    std::vector<Level> levels;  // the level table, rows without their items
    std::string path;
    std::string text;
    std::shared_ptr<const nlohmann::json> document;
};

// The whole file as text; a "file://" address names a local file too. Throws CatalogueError.
std::string ReadCatalogueText(const std::string& path);

// Checks the document's shape and builds every list. `path` only names the file in messages.
// Throws CatalogueError naming the file and the first fault found.
Catalogue ParseCatalogue(std::string text, const std::string& path,
                         const BoughtPredicate& isBought);

// ReadCatalogueText and ParseCatalogue; a fault is written to the log, then thrown.
Catalogue LoadCatalogue(const std::string& path, const BoughtPredicate& isBought);
