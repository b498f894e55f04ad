/*
 * Keeps one parsed Catalogue and answers lookups from it. Start-up resolves the file's path, has
 * it parsed and stores the result before reporting Started. List lookups return references into
 * that stored value, or to a shared empty list on failure, so a later Load changes what an earlier
 * reference shows. Levels and message texts are built anew on each call.
 */
#include "game/economy/DatabaseManager.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/CatalogueError.h"
#include "game/economy/DataFiles.h"

// The path is static and outranks the environment variable and the search, so a leftover value
// would decide the next load.
ENG_STATIC_RESET(DatabaseManager) {
    DatabaseManager::catalogPath.clear();
}

namespace {

// What failed lookups hand out: nobody can add to these.
const ItemList& NoItems() {
    // Static, so the returned reference stays valid after the call.
    static const ItemList empty;
    return empty;
}
const FoodList& NoFoods() {
    static const FoodList empty;
    return empty;
}

}  // namespace

std::string DatabaseManager::ResolveCatalogPath() {
    if (!catalogPath.empty()) return catalogPath;
    // A variable set to an empty string counts as unset. Neither this path nor catalogPath is
    // tested for existence, so a wrong one doesn't fall back to the search.
    if (const char* env = std::getenv("PET_CATALOG"); env && *env) return env;
    return FindDataFile("Items.json");
}

Catalogue DatabaseManager::ReadCatalogue(const BoughtPredicate& isBought) {
    const std::string file = ResolveCatalogPath();
    if (file.empty()) {
        const CatalogueError error(
            "catalogue Items.json: not found in the installed data folder, nor in a data/ folder "
            "beside or above the program or the working directory (PET_CATALOG names another "
            "file)");
        // Logged here because LoadCatalogue, which logs its own faults, is never reached.
        eng::LogError(error.what());
        throw error;
    }
    return LoadCatalogue(file, isBought);
}

void DatabaseManager::Startup() {
    catalogue_ = ReadCatalogue(
        [](const std::string& id) { return Preferences::HasKey(PrefsKeys::ItemBought(id)); });
    setStatus(ManagerStatus::Started);
}

void DatabaseManager::Load(const std::string& path, const BoughtPredicate& isBought) {
    Catalogue fresh = LoadCatalogue(path, isBought);
    catalogue_ = std::move(fresh);
}

const ItemList& DatabaseManager::GetItemList(std::string_view JLevel0,
                                             std::string_view JLevel1) const {
    if (JLevel0.empty()) return NoItems();
    // The index is shared: entry i of kItemCategories names itemLists[i], so the two must keep the
    // same order.
    for (std::size_t i = 0; i < kItemCategories.size(); ++i)
        if (kItemCategories[i].section == JLevel0 && kItemCategories[i].category == JLevel1)
            return catalogue_.itemLists[i];
    eng::LogInfo("Item list does not exist!!!");
    return NoItems();
}

const FoodList& DatabaseManager::GetFoodList(std::string_view JLevel1) const {
    for (std::size_t i = 0; i < kFoodTypes.size(); ++i)
        if (kFoodTypes[i] == JLevel1) return catalogue_.foodLists[i];
    eng::LogInfo("ERROR! Non existant food type.");
    return NoFoods();
}

std::vector<Level> DatabaseManager::GetLevelList() const {
    // Works on a copy, so repeated calls don't pile up items in the stored rows. An item with
    // LevelUnlock 3 goes to the level whose Id is 3; one that matches no Id is listed nowhere.
    std::vector<Level> levels = catalogue_.levels;
    for (Level& level : levels)
        for (const auto& item : catalogue_.allItemsList)
            if (item->LevelUnlock == level.Id) level.AddItem(item->ID, item->Title);
    return levels;
}

std::vector<std::string> DatabaseManager::GetStringValue(std::string_view JLevel0,
                                                         std::string_view JLevel1) const {
    std::vector<std::string> texts;
    const nlohmann::json* root = catalogue_.document.get();
    auto missing = [] {
        eng::LogInfo("String list does not exist!!!");
        return std::vector<std::string>{};
    };
    // The document is null until a catalogue has been loaded.
    if (!root || !root->is_object()) return missing();
    const auto section = root->find(JLevel0);
    if (section == root->end() || !section->is_object()) return missing();
    const auto list = section->find(JLevel1);
    if (list == section->end() || !list->is_array()) return missing();
    for (const nlohmann::json& entry : *list) {
        // One bad entry discards the whole result: two good messages followed by an entry without
        // a text "message" give an empty list. An empty array also gives an empty list, but logs
        // nothing.
        if (!entry.is_object()) return missing();
        const auto message = entry.find("message");
        if (message == entry.end() || !message->is_string()) return missing();
        texts.push_back(message->get<std::string>());
    }
    return texts;
}
