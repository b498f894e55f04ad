#include "game/scenes/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/core/Managers.h"
#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

namespace {
template <class M>
void AddStatus(nlohmann::json& out, const char* name, const M* manager) {
    out[name] = manager ? ToString(manager->status()) : "missing";
}
}  // namespace

void DumpGameState(eng::Engine& engine, nlohmann::json& out) {
    // The registry's accessors outlive the home scene; report them only while it is loaded.
    if (!engine.scene().FindComponent<Managers>(true)) return;
    nlohmann::json managers = nlohmann::json::object();
    AddStatus(managers, "Prefs", Managers::Prefs());
    AddStatus(managers, "Player", Managers::Player());
    AddStatus(managers, "Database", Managers::Database());
    AddStatus(managers, "Coin", Managers::Coin());
    AddStatus(managers, "Level", Managers::Level());
    AddStatus(managers, "Inventory", Managers::Inventory());
    AddStatus(managers, "Room", Managers::Room());
    AddStatus(managers, "FoodShelf", Managers::FoodShelf());
    AddStatus(managers, "Arrangement", Managers::Arrangement());
    AddStatus(managers, "Wardrobe", Managers::Wardrobe());
    out["managers"] = std::move(managers);
}
