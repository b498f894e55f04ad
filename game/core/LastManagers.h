#pragma once
// Copies of the last home scene's managers, kept after that scene is left so that the registry's
// accessors never point at freed memory. A copy holds the plain fields (flags, balances, levels,
// meter values) as they were when the scene ended; its references into the scene are cleared,
// and no hook of it ever runs.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

class DatabaseManager;
class PlayerManager;
class CoinManager;
class LevelManager;
class InventoryManager;
class PrefsManager;
class RoomManager;
class FoodShelfManager;
class ArrangementManager;
class WardrobeMenager;

struct LastManagers {
    DatabaseManager* database = nullptr;
    PlayerManager* player = nullptr;
    CoinManager* coin = nullptr;
    LevelManager* level = nullptr;
    InventoryManager* inventory = nullptr;
    PrefsManager* prefs = nullptr;
    RoomManager* room = nullptr;
    FoodShelfManager* foodShelf = nullptr;
    ArrangementManager* arrangement = nullptr;
    WardrobeMenager* wardrobe = nullptr;
    // Owns every copy above (and the player's four meters).
    std::vector<std::unique_ptr<eng::Behaviour>> owned;
};

// Copies the given managers (any may be null) and detaches the copies from the scene.
LastManagers CopyLastManagers(const LastManagers& live);
