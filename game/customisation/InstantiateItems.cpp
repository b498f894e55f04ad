/*
 * Shows the variants of one catalogue category in a scene container, as a model or as textures,
 * and keeps the player's choice. _currentItem is the variant on display and _selectedItem the
 * chosen one: browsing moves the first, SelectItem copies it to the second, and
 * InstantiateSelectedItem goes back to the second. Awake must run first, since it attaches the
 * catalogue list and reads the stored selection. Each variant shown passes through
 * InstantiateItem, which also refills the shared panel of the ArrangementManager.
 */
#include "game/customisation/InstantiateItems.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Resources.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/customisation/ArrangementManager.h"
#include "game/economy/DatabaseManager.h"
#include "game/home/RoomManager.h"

ENG_STATIC_RESET(InstantiateItems) {
    InstantiateItems::ResetStatics();
}

// Forgetting the logged paths lets each missing model or texture be reported once more after a
// reset.
void InstantiateItems::ResetStatics() {
    missingLogged_.clear();
}

InstantiateItems::InstantiateItems() {
    Expose("CicleItems", &InstantiateItems::CicleItems);
    Expose("NextItem", &InstantiateItems::NextItem);
    Expose("PreviousItem", &InstantiateItems::PreviousItem);
    Expose("SelectItem", &InstantiateItems::SelectItem);
}

// The arguments "kitchen", "table" and "t1" give "Prefabs/kitchen/table/t1", or
// "NoviWc/kitchen/table/t1" with noviWc set.
std::string InstantiateItems::ModelPath(const std::string& section, const std::string& category,
                                        const std::string& id, bool noviWc) {
    return std::string(noviWc ? "NoviWc/" : "Prefabs/") + section + "/" + category + "/" + id;
}

std::string InstantiateItems::TexturePath(const std::string& section, const std::string& category,
                                          const std::string& id) {
    return "Textures/" + section + "/" + category + "/" + id;
}

std::string InstantiateItems::WardrobeTexturePath(const std::string& category,
                                                  const std::string& id, int which) {
    return "Textures/wardrobe/" + category + "/" + id + "/" + std::to_string(which);
}

// The result has the same form as PrefsKeys::SelectedItem. Changing it would orphan the selections
// already stored, and the unique id keeps two containers of one category apart.
std::string InstantiateItems::SelectionKey(const std::string& section, const std::string& category,
                                           std::int32_t uniqueID) {
    return section + "." + category + "." + std::to_string(uniqueID) + "._selectedItem";
}

std::int32_t InstantiateItems::itemCount() const {
    return _items ? static_cast<std::int32_t>(_items->size()) : 0;
}

// Null for an empty or missing list as well as for an index out of range. Callers that dereference
// the result directly test itemCount() first and keep the index in range.
const Item* InstantiateItems::getCurrentItem() const {
    if (_currentItem < 0 || _currentItem >= itemCount()) return nullptr;
    return (*_items)[static_cast<std::size_t>(_currentItem)].get();
}

std::string InstantiateItems::shownItemId() const {
    return shownId_;
}

void InstantiateItems::Awake() {
    created_ = true;
    _selectedItemPrefs = SelectionKey(JSONLevel0, JSONLevel1, uniqueID);
    _selectedItem = Preferences::GetInt(_selectedItemPrefs, 0);
    _currentItem = _selectedItem;

    _arrangementManager = Managers::Arrangement();
    if (_arrangementManager) {
        _houseArrangementPanel = _arrangementManager->arrangementPanel;
        if (_houseArrangementPanel) _houseArrangementPanel->SetActive(false);
    }
    // This points at the database's own list, not at a copy, so the Bought and Selected marks set
    // through it are set on the catalogue entries themselves.
    if (DatabaseManager* db = Managers::Database())
        _items = &db->GetItemList(JSONLevel0, JSONLevel1);

    // A stored selection past the end of the list (a shorter catalogue) shows the first variant.
    if (_selectedItem < 0 || _selectedItem >= itemCount()) {
        _selectedItem = 0;
        _currentItem = 0;
    }
    if (Preferences::HasKey(PrefsKeys::firstLaunch)) {
        InstantiateSelectedItem();
    } else {
        // The very first run keeps the scene's own model.
        if (const Item* first = getCurrentItem()) shownId_ = first->ID;
        Preferences::SetInt(_selectedItemPrefs, _selectedItem);
        Preferences::Save();
    }
}

// The tap on the container: it moves on before showing, so the first tap already displays the
// variant after the selected one. The panel is filled before it is made visible, and from then on
// its buttons act on this container.
void InstantiateItems::CicleItems() {
    if (RoomManager* room = Managers::Room()) room->NextItem_func();
    if (itemCount() == 0) return;
    _currentItem = (_currentItem + 1) % itemCount();
    InstantiateItem(*getCurrentItem());
    if (_houseArrangementPanel) _houseArrangementPanel->SetActive(true);
    if (_arrangementManager) _arrangementManager->_lastInstanciateItemsUsed = this;
}

void InstantiateItems::NextItem() {
    if (itemCount() == 0) return;
    _currentItem = (_currentItem + 1) % itemCount();
    InstantiateItem(*getCurrentItem());
}

void InstantiateItems::PreviousItem() {
    if (itemCount() == 0) return;
    // The count is added because % keeps the sign of a negative number in C++: from 0 in a list of
    // 5, (0 - 1 + 5) % 5 gives 4, the last variant.
    _currentItem = (_currentItem - 1 + itemCount()) % itemCount();
    InstantiateItem(*getCurrentItem());
}

// Changes memory only; SaveItemsUsed is what writes the choice to the store.
void InstantiateItems::SelectItem() {
    const Item* item = getCurrentItem();
    if (!item) return;
    // One variant of a container is the selected one.
    for (const auto& other : *_items)
        other->Selected = false;
    _selectedItem = _currentItem;
    (*_items)[static_cast<std::size_t>(_currentItem)]->Selected = true;
}

// Sets the mark in spite of its name. It can only turn it on: passing false leaves a bought
// variant bought.
void InstantiateItems::isItemBought(bool bought) {
    if (const Item* item = getCurrentItem())
        (*_items)[static_cast<std::size_t>(_currentItem)]->Bought = bought || item->Bought;
}

void InstantiateItems::InstantiateItem(const Item& itemFromJSON) {
    if (_setMaterialOnly)
        ShowTextures(itemFromJSON);
    else
        ShowModel(itemFromJSON);
    shownId_ = itemFromJSON.ID;
    FillPanel(itemFromJSON);
}

// The dereference holds because Awake and SelectItem keep _selectedItem inside a list that is not
// empty.
void InstantiateItems::InstantiateSelectedItem() {
    if (itemCount() == 0) return;
    _currentItem = _selectedItem;
    InstantiateItem(*getCurrentItem());
}

void InstantiateItems::SaveItemsUsed() {
    Preferences::SetInt(_selectedItemPrefs, _selectedItem);
    Preferences::Save();
}

// Acts only on containers whose defaultItem is 1, and does not store the change, so a caller that
// wants it kept must call SaveItemsUsed.
void InstantiateItems::InstantiateDefaultItem() {
    if (defaultItem != 1 || itemCount() == 0) return;
    _currentItem = 0;
    _selectedItem = 0;
    InstantiateItem(*getCurrentItem());
}

// insert reports true only for a path not seen before, so browsing past the same gap again logs
// nothing. The set is shared by all containers.
eng::TexturePtr InstantiateItems::TextureOrFirst(const std::string& path,
                                                 const std::string& firstPath) const {
    if (eng::TexturePtr t = eng::Resources::LoadTexture(path)) return t;
    // A variant without a drawing shows the category's first one rather than a hole.
    if (missingLogged_.insert(path).second)
        eng::LogWarning("No texture at " + path + ": showing " + firstPath);
    return eng::Resources::LoadTexture(firstPath);
}

void InstantiateItems::ShowTextures(const Item& item) {
    const std::string& first = (*_items)[0]->ID;
    // The numbering is crossed: _material2 takes texture 1 and _material takes texture 2. Either
    // material may be unset and is then skipped.
    if (_twoMaterials) {
        if (_material2)
            _material2->mainTexture = TextureOrFirst(WardrobeTexturePath(JSONLevel1, item.ID, 1),
                                                     WardrobeTexturePath(JSONLevel1, first, 1));
        if (_material)
            _material->mainTexture = TextureOrFirst(WardrobeTexturePath(JSONLevel1, item.ID, 2),
                                                    WardrobeTexturePath(JSONLevel1, first, 2));
        return;
    }
    if (_material)
        _material->mainTexture = TextureOrFirst(TexturePath(JSONLevel0, JSONLevel1, item.ID),
                                                TexturePath(JSONLevel0, JSONLevel1, first));
}

// Clears every child of the container, not just the previous model, so nothing else should be
// parented to it. The old model is destroyed at once and _item is nulled, which leaves no stale
// pointer if Instantiate throws.
void InstantiateItems::ShowModel(const Item& item) {
    eng::Scene& scene = gameObject().scene();
    // Copied, since destroying a child changes the list.
    const std::vector<eng::GameObject*> children = gameObject().children();
    for (eng::GameObject* child : children)
        scene.DestroyImmediate(child);
    _item = nullptr;

    std::string path = ModelPath(JSONLevel0, JSONLevel1, item.ID, NoviWC);
    if (!eng::Resources::HasPrefab(path)) {
        const std::string first = ModelPath(JSONLevel0, JSONLevel1, (*_items)[0]->ID, NoviWC);
        if (missingLogged_.insert(path).second)
            eng::LogWarning("No model at " + path + ": showing " + first);
        path = first;
    }
    // Instantiate logs and throws when even the first variant has no model: a fault of the data.
    _item = &eng::Resources::Instantiate(path, scene, &gameObject());
}

// Buy and select exclude each other by the Bought mark. The early-purchase button needs an
// unbought variant above the player's level: unlock level 6 shows it at level 3 and hides it at
// level 6.
void InstantiateItems::FillPanel(const Item& item) {
    ArrangementManager* a = _arrangementManager;
    if (!a) return;
    a->SetDisplayText(item.Title, item.Price, item.LevelUnlock);
    const bool bought = item.Bought;
    if (a->buyButton) a->buyButton->SetActive(!bought);
    if (a->levelUnlockDisplay) a->levelUnlockDisplay->SetActive(!bought);
    if (a->selectButton) a->selectButton->SetActive(bought);
    if (a->BuyNowButton)
        a->BuyNowButton->SetActive(!bought && ArrangementManager::PlayerLevel() < item.LevelUnlock);
}
