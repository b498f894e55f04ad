#pragma once
// The registry of the home scene's ten managers. It sits on the managers' object, fills the
// accessors from the components beside it and starts the managers in a fixed order.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/IGameManager.h"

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

class Managers : public eng::Component<Managers> {
  public:
    // The accessors outlive the home scene: after it is left they point at copies of its last
    // managers, whose plain fields keep the values they had when the scene ended (their
    // references into the scene are cleared).
    static DatabaseManager* Database() { return database_; }
    static PlayerManager* Player() { return player_; }
    static CoinManager* Coin() { return coin_; }
    static LevelManager* Level() { return level_; }
    static InventoryManager* Inventory() { return inventory_; }
    static PrefsManager* Prefs() { return prefs_; }
    static RoomManager* Room() { return room_; }
    static FoodShelfManager* FoodShelf() { return foodShelf_; }
    static ArrangementManager* Arrangement() { return arrangement_; }
    static WardrobeMenager* Wardrobe() { return wardrobe_; }

    void Awake() override;
    // The scene is going: the accessors move to copies of the managers.
    void OnDestroy() override;

    const std::vector<IGameManager*>& startSequence() const { return _startSequence; }
    // True once the start-up sequence has seen every manager started.
    bool allStarted() const { return allStarted_; }

    static void ResetStatics();

  private:
    eng::Sequence StartupManagers();

    std::vector<IGameManager*> _startSequence;
    bool allStarted_ = false;

    static inline DatabaseManager* database_ = nullptr;
    static inline PlayerManager* player_ = nullptr;
    static inline CoinManager* coin_ = nullptr;
    static inline LevelManager* level_ = nullptr;
    static inline InventoryManager* inventory_ = nullptr;
    static inline PrefsManager* prefs_ = nullptr;
    static inline RoomManager* room_ = nullptr;
    static inline FoodShelfManager* foodShelf_ = nullptr;
    static inline ArrangementManager* arrangement_ = nullptr;
    static inline WardrobeMenager* wardrobe_ = nullptr;
    // Owns the copies the accessors point at after a home scene has ended.
    static std::vector<std::unique_ptr<eng::Behaviour>>& keptCopies();
};
