#pragma once
// The read-only catalogue of items, foods, levels and reminder texts. It reads Items.json once
// at start-up and hands out its lists by name; the lists are its own and are never copied.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/GameManager.h"
#include "game/economy/CatalogueLayout.h"
#include "game/economy/CatalogueParser.h"
#include "game/economy/Food.h"
#include "game/economy/Item.h"
#include "game/economy/Level.h"

class DatabaseManager : public GameManager<DatabaseManager> {
  public:
    // Where start-up reads the catalogue. Empty: the path named by the environment variable
    // PET_CATALOG, else data/Items.json found by FindDataFile.
    static inline std::string catalogPath;
    static std::string ResolveCatalogPath();
    // Reads the catalogue start-up would read; the app calls it before the home scene to stop
    // at once on a bad file. Throws CatalogueError (already logged), also when none is found.
    static Catalogue ReadCatalogue(const BoughtPredicate& isBought);

    // Reads the catalogue (bought flags from the preferences store) and reports Started.
    // A missing or malformed file is logged and thrown as CatalogueError; the status then stays
    // Shutdown and the lists stay empty.
    void Startup() override;

    // Reads the file at `path` and, only if all of it is valid, replaces every list.
    // Throws CatalogueError (already logged) otherwise.
    void Load(const std::string& path, const BoughtPredicate& isBought);

    // The list of a room or wardrobe category, e.g. ("kitchen", "fridge1"). An empty section
    // gives an empty list quietly; an unknown section or category, or an empty category, logs
    // "Item list does not exist!!!" and gives an empty list.
    const ItemList& GetItemList(std::string_view JLevel0, std::string_view JLevel1) const;
    // The foods of one type; an unknown or empty type logs "ERROR! Non existant food type." and
    // gives an empty list.
    const FoodList& GetFoodList(std::string_view JLevel1) const;
    // A new level table; each level lists the room and wardrobe items that unlock at it.
    std::vector<Level> GetLevelList() const;
    // A new list of the "message" texts of the array at JLevel0/JLevel1, e.g.
    // ("notification", "hunger"). A path that holds no such array logs
    // "String list does not exist!!!" and gives an empty list.
    std::vector<std::string> GetStringValue(std::string_view JLevel0,
                                            std::string_view JLevel1) const;

    const ItemList& allItemsList() const { return catalogue_.allItemsList; }
    const FoodList& allFoodList() const { return catalogue_.allFoodList; }

    const ItemList& livingTvList() const { return List(ItemListId::livingTv); }
    const ItemList& livingCarpetList() const { return List(ItemListId::livingCarpet); }
    const ItemList& livingWallList() const { return List(ItemListId::livingWall); }
    const ItemList& livingFloorList() const { return List(ItemListId::livingFloor); }
    const ItemList& livingPictureList() const { return List(ItemListId::livingPicture); }
    const ItemList& livingUkrasiList() const { return List(ItemListId::livingUkrasi); }
    const ItemList& kitchenFridgeList() const { return List(ItemListId::kitchenFridge); }
    const ItemList& kitchenWindowList() const { return List(ItemListId::kitchenWindow); }
    const ItemList& kitchenTableList() const { return List(ItemListId::kitchenTable); }
    const ItemList& wcTileList() const { return List(ItemListId::wcTile); }
    const ItemList& wcToiletList() const { return List(ItemListId::wcToilet); }
    const ItemList& wcCarpetList() const { return List(ItemListId::wcCarpet); }
    const ItemList& wcCurtainList() const { return List(ItemListId::wcCurtain); }
    const ItemList& bedLampList() const { return List(ItemListId::bedLamp); }
    const ItemList& bedClothesList() const { return List(ItemListId::bedClothes); }
    const ItemList& WallPictures() const { return List(ItemListId::bedWallPictures); }
    const ItemList& Posteljina() const { return List(ItemListId::bedPosteljina); }
    const FoodList& dessertsList() const { return Foods(FoodListId::desserts); }
    const FoodList& drinksList() const { return Foods(FoodListId::drinks); }
    const FoodList& fastFoodList() const { return Foods(FoodListId::fastFood); }
    const FoodList& fruitsList() const { return Foods(FoodListId::fruits); }
    const FoodList& mealsList() const { return Foods(FoodListId::meals); }
    const FoodList& potionsList() const { return Foods(FoodListId::potions); }
    const FoodList& vegetablesList() const { return Foods(FoodListId::vegetables); }
    const ItemList& hatsList() const { return List(ItemListId::hats); }
    const ItemList& glassesList() const { return List(ItemListId::glasses); }
    const ItemList& eyesList() const { return List(ItemListId::eyes); }
    const ItemList& clothesList() const { return List(ItemListId::clothes); }
    const ItemList& furList() const { return List(ItemListId::fur); }

    // The file read last, its text and its parsed document (null before a load).
    const std::string& path() const { return catalogue_.path; }
    const std::string& jsonText() const { return catalogue_.text; }
    const nlohmann::json* jsonData() const { return catalogue_.document.get(); }

  private:
    const ItemList& List(ItemListId id) const {
        return catalogue_.itemLists[static_cast<std::size_t>(id)];
    }
    const FoodList& Foods(FoodListId id) const {
        return catalogue_.foodLists[static_cast<std::size_t>(id)];
    }

    Catalogue catalogue_;
};
