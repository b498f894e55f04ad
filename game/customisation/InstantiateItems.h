#pragma once
// An item container: a piece of furniture of a room ("item-container") or an outfit slot of the
// pet ("wardrobe-container") that shows one variant of a catalogue category. It remembers the
// variant chosen by the player under its selection key, shows a variant as a model (a prefab
// copied under it) or as textures on its materials, and cycles through the category.
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/economy/Item.h"

class ArrangementManager;

class InstantiateItems : public eng::Component<InstantiateItems> {
  public:
    InstantiateItems();

    // --- scene values ----------------------------------------------------------------------
    std::string JSONLevel0;  // catalogue section: "kitchen"
    std::string JSONLevel1;  // catalogue category: "fridge1"
    std::int32_t uniqueID = 0;
    std::int32_t defaultItem = 0;
    // How a variant is shown: textures on `_material` (and `_material2`), or a model.
    bool _setMaterialOnly = false;
    bool _twoMaterials = false;
    bool NoviWC = false;  // models from "NoviWc/" instead of "Prefabs/"
    eng::MaterialPtr _material;
    eng::MaterialPtr _material2;

    // --- state -----------------------------------------------------------------------------
    const ItemList* _items = nullptr;  // the catalogue's own list
    std::int32_t _currentItem = 0;     // shown now
    std::int32_t _selectedItem = 0;    // chosen by the player
    eng::ObjectRef _item;              // the model of the shown variant
    ArrangementManager* _arrangementManager = nullptr;
    eng::ObjectRef _houseArrangementPanel;
    std::string _selectedItemPrefs;  // "<section>.<category>.<uniqueID>._selectedItem"

    // --- operations ------------------------------------------------------------------------
    void Awake() override;
    // A tap on the container in arrangement or wardrobe mode.
    void CicleItems();
    void NextItem();
    void PreviousItem();
    void SelectItem();
    // The variant shown now, or null when the category is empty.
    const Item* getCurrentItem() const;
    void isItemBought(bool bought);
    void InstantiateItem(const Item& itemFromJSON);
    void InstantiateSelectedItem();
    void SaveItemsUsed();
    void InstantiateDefaultItem();

    std::int32_t itemCount() const;
    // Created: its room or the pet has been shown once (a container wakes with its object).
    bool created() const { return created_; }
    // The id of the variant the container shows, for the state dump ("" when none).
    std::string shownItemId() const;

    // Resource paths of a variant, as the container loads them.
    static std::string ModelPath(const std::string& section, const std::string& category,
                                 const std::string& id, bool noviWc);
    static std::string TexturePath(const std::string& section, const std::string& category,
                                   const std::string& id);
    static std::string WardrobeTexturePath(const std::string& category, const std::string& id,
                                           int which);
    static std::string SelectionKey(const std::string& section, const std::string& category,
                                    std::int32_t uniqueID);
    // Paths that had nothing behind them and were already logged (one line each).
    static void ResetStatics();

  private:
    void ShowModel(const Item& item);
    void ShowTextures(const Item& item);
    void FillPanel(const Item& item);
    eng::TexturePtr TextureOrFirst(const std::string& path, const std::string& firstPath) const;

    std::string shownId_;
    bool created_ = false;
    static inline std::set<std::string> missingLogged_;
};
