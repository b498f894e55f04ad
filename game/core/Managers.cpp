/*
 * Fills the static accessors from the components on its own object, starts those managers and
 * watches until all report Started. When the object is destroyed the accessors switch to detached
 * copies, which live until the next Awake, a later switch or a reset. The accessors are shared by
 * every instance, so a registry has to check that they are still its own before it replaces them.
 */
#include "game/core/Managers.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Screen.h"
#include "game/core/LastManagers.h"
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

ENG_STATIC_RESET(Managers) {
    Managers::ResetStatics();
}

// The accessors are cleared before the copies are freed, so none is left pointing at a freed copy.
void Managers::ResetStatics() {
    database_ = nullptr;
    player_ = nullptr;
    coin_ = nullptr;
    level_ = nullptr;
    inventory_ = nullptr;
    prefs_ = nullptr;
    room_ = nullptr;
    foodShelf_ = nullptr;
    arrangement_ = nullptr;
    wardrobe_ = nullptr;
    keptCopies().clear();
}

// A function-local static is created on first use, so a reset can't meet it before it exists.
std::vector<std::unique_ptr<eng::Behaviour>>& Managers::keptCopies() {
    static std::vector<std::unique_ptr<eng::Behaviour>> copies;
    return copies;
}

void Managers::OnDestroy() {
    // Other scenes read the last home's flags and balances through the accessors; the managers
    // themselves are freed with this object, so the accessors move to copies.
    const eng::GameObject& self = gameObject();
    // Awake of a newer registry overwrites the accessors with its own components. Switching to
    // copies then would cut the new scene off from its live managers.
    if (player_ != self.GetComponent<PlayerManager>() || room_ != self.GetComponent<RoomManager>())
        return;  // a newer registry has taken the accessors over
    // The order follows the fields of LastManagers, and the last braces are its empty owning list.
    LastManagers copies = CopyLastManagers({database_,
                                            player_,
                                            coin_,
                                            level_,
                                            inventory_,
                                            prefs_,
                                            room_,
                                            foodShelf_,
                                            arrangement_,
                                            wardrobe_,
                                            {}});
    database_ = copies.database;
    player_ = copies.player;
    coin_ = copies.coin;
    level_ = copies.level;
    inventory_ = copies.inventory;
    prefs_ = copies.prefs;
    room_ = copies.room;
    foodShelf_ = copies.foodShelf;
    arrangement_ = copies.arrangement;
    wardrobe_ = copies.wardrobe;
    // Earlier copies are freed here, after the accessors have moved on. Moving the list leaves the
    // new copies at the addresses just stored.
    keptCopies() = std::move(copies.owned);
}

void Managers::Awake() {
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);

    eng::GameObject& self = gameObject();
    database_ = self.GetComponent<DatabaseManager>();
    player_ = self.GetComponent<PlayerManager>();
    coin_ = self.GetComponent<CoinManager>();
    level_ = self.GetComponent<LevelManager>();
    inventory_ = self.GetComponent<InventoryManager>();
    prefs_ = self.GetComponent<PrefsManager>();
    room_ = self.GetComponent<RoomManager>();
    foodShelf_ = self.GetComponent<FoodShelfManager>();
    arrangement_ = self.GetComponent<ArrangementManager>();
    wardrobe_ = self.GetComponent<WardrobeMenager>();
    // Copies of an earlier home's managers are no longer reachable.
    keptCopies().clear();

    // This is the start order, with the preferences first, and it differs from the order of the
    // accessors above. The start-up calls each entry without a null check, so all ten components
    // must be on this object.
    _startSequence = {prefs_,     player_, database_,  coin_,        level_,
                      inventory_, room_,   foodShelf_, arrangement_, wardrobe_};
    StartSequence(StartupManagers());
}

eng::Sequence Managers::StartupManagers() {
    // Every accessor is filled before the first Startup, so a manager may read any of them.
    for (IGameManager* manager : _startSequence)
        manager->Startup();
    // Gives the managers a frame before their status is first read.
    co_await eng::NextFrame();

    const std::size_t total = _startSequence.size();
    std::size_t ready = 0;
    while (ready < total) {
        // Each pass counts from zero, so all ten must report Started in the same pass. If one
        // never does, the polling goes on and allStarted_ stays false.
        ready = 0;
        for (IGameManager* manager : _startSequence)
            if (manager->status() == ManagerStatus::Started) ++ready;
        // Also waits after a full count: when every Startup succeeds at once, the count is taken
        // one frame later and the flag is set two frames later.
        co_await eng::NextFrame();
    }
    allStarted_ = true;
}
