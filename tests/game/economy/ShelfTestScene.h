#pragma once
// A home cut down to the food: the managers' object with the real preferences, catalogue, coins,
// food inventory and supermarket shelves (the other managers stand still), the kitchen with the
// fridge shelf and the supermarket with its shelves, both built by the game's own builders.
#include <gtest/gtest.h>
#include "tests/game/support/InertManager.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/core/Managers.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsManager.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/economy/CoinManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/LevelManager.h"
#include "game/economy/ShelfSlotLook.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"
#include "game/scenes/HomeShop.h"

namespace shop_test {

// A manager that only reports started (see InertManager.h).
template <class Base>
using Still = game_test::InertManager<Base>;

inline void BuildShopHome(eng::Scene& scene) {
    eng::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<PrefsManager>();
    managers.AddComponent<Still<PlayerManager>>();
    managers.AddComponent<DatabaseManager>();
    managers.AddComponent<CoinManager>();
    managers.AddComponent<Still<LevelManager>>();
    managers.AddComponent<InventoryManager>();
    managers.AddComponent<Still<RoomManager>>();
    managers.AddComponent<FoodShelfManager>();
    managers.AddComponent<Still<ArrangementManager>>();
    managers.AddComponent<Still<WardrobeMenager>>();

    eng::GameObject& kitchen = scene.CreateObject("Kitchen");
    BuildFridgeShelf(scene, &kitchen);
    eng::GameObject& market = eng::CreateCanvas(scene, "Supermarket", {540.0f, 960.0f});
    eng::GameObject& shelves = eng::CreateUiObject(scene, "SupermarketShelves", &market);
    shelves.GetComponent<eng::UiRect>()->sizeDelta = ShopLayout::ShelvesSize;
    BuildSupermarket(scene, &market);

    managers.AddComponent<Managers>();
}

// Food ids of the shipped catalogue used by the tests.
inline const std::string kApple = "food-fruits-1-Apple";
inline const std::string kBanana = "food-fruits-2-Banana";
inline const std::string kPear = "food-fruits-3-Pear";
inline const std::string kGrapes = "food-fruits-5-Grapes";
inline const std::string kMilk = "food-drinks-3-Milk";
inline const std::string kCoffee = "food-drinks-1-Coffee";

class ShopScene : public ::testing::Test {
  protected:
    static constexpr int kHome = 1;

    ShopScene() {
        h.engine().scenes().Register(kHome, &BuildShopHome);
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
    }
    ~ShopScene() override { DatabaseManager::catalogPath.clear(); }

    // Loads (or loads again, as a restart does) the home from the store; the managers have
    // started and one frame has run when this returns.
    void Start() {
        h.engine().LoadSceneNow(kHome);
        h.Frames(1);
    }
    void StartWith(const std::string& savedItems, int coinBalance = 50) {
        // A scene already running saves its food as it goes: let it go before the store is set.
        h.scene().ClearAll();
        h.store().SetString(PrefsKeys::items, savedItems);
        h.store().SetInt(PrefsKeys::coins, coinBalance);
        Start();
    }
    // What the kitchen does when the player enters it (coming from the supermarket or not).
    void EnterKitchen(bool fromSupermarket = false) {
        if (fromSupermarket) shelves().DestroyFoodFromCart();
        inventory().HideFoodContainers();
        inventory().DeleteItems();
        inventory().InstantiateItem();
    }

    InventoryManager& inventory() { return *Managers::Inventory(); }
    FoodShelfManager& shelves() { return *Managers::FoodShelf(); }
    CoinManager& coins() { return *Managers::Coin(); }

    eng::GameObject& FridgeSlot(int i) {
        return *inventory().foodContainers[static_cast<std::size_t>(i)].container;
    }
    std::string Label(int i) {
        return inventory().foodContainers[static_cast<std::size_t>(i)].count->text;
    }
    // The food each fridge slot shows ("" for a hidden slot).
    std::vector<std::string> Shelf() {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < inventory().foodContainers.size(); ++i)
            shown.push_back(inventory().ShownFood(i));
        return shown;
    }
    std::vector<std::string> Labels() { return {Label(0), Label(1), Label(2)}; }
    std::string Saved() { return h.store().GetString(PrefsKeys::items, ""); }

    eng::GameObject& MarketSlot(int shelf, int slot) {
        std::vector<eng::ObjectRef>& s = shelf == 1   ? shelves().foodShelf1
                                         : shelf == 2 ? shelves().foodShelf2
                                                      : shelves().foodShelf3;
        return *s[static_cast<std::size_t>(slot)];
    }
    // What a shelf shows: the texture name of each shown slot, "" for a hidden one.
    std::vector<std::string> MarketShelf(int shelf) {
        std::vector<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            eng::GameObject& slot = MarketSlot(shelf, i);
            shown.push_back(shelfslot::Shown(slot) ? shelfslot::TextureName(slot) : "");
        }
        return shown;
    }
    void ShowPage(int page) {
        while (shelves()._foodTypeIndex != page)
            shelves().NextShelf();
    }
    int CartCopies() {
        int n = 0;
        for (const eng::ObjectRef& copy : shelves().foodInCart)
            n += static_cast<bool>(copy);
        return n;
    }

    eng::testing::Harness h;
};

}  // namespace shop_test
