/*
 * Moves food units between the stored counts and the fridge slots, and saves the sum of both. A
 * rebuild runs in a fixed order: HideFoodContainers returns the shown units to the counts,
 * DeleteItems may then drop foods at 0, and InstantiateItem takes one unit per slot out again and
 * saves. Dropping foods before the units are back would lose the place in the order of a food
 * whose last unit is on the shelf. The paging arrows change _moveIndex between the return and the
 * refill.
 */
#include "game/economy/InventoryManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/core/StoredValues.h"
#include "game/economy/DatabaseManager.h"
#include "game/economy/FoodTextures.h"
#include "game/economy/FoodUnit.h"
#include "game/economy/InventoryString.h"
#include "game/economy/ShelfSlotLook.h"

namespace {

// The food a slot object shows (or showed last).
std::string FoodOf(const eng::GameObject& slot) {
    // The component comes first because it is right even when the picture is missing; the texture
    // name serves slots without a filled-in FoodUnit.
    if (const FoodUnit* unit = slot.GetComponent<FoodUnit>(); unit && !unit->foodId.empty())
        return unit->foodId;
    return shelfslot::TextureName(slot);
}

}  // namespace

InventoryManager::InventoryManager() {
    Expose("MoveFoodLeft", &InventoryManager::MoveFoodLeft);
    Expose("MoveFoodRight", &InventoryManager::MoveFoodRight);
}

void InventoryManager::Startup() {
    _items.Clear();
    _moveIndex = 0;
    if (const DatabaseManager* database = Managers::Database())
        RegisterFoodTextures(database->allFoodList());
    Load();
    setStatus(ManagerStatus::Started);
}

void InventoryManager::Update() {
    const eng::ObjectRef* slots[] = {&PrvaSlika, &DrugaSlika, &TrecaSlika};
    eng::TextMesh* labels[] = {PrviText, DrugiText, TreciText};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* slot = slots[i]->get();
        if (slot && labels[i] && !shelfslot::Shown(*slot)) labels[i]->text = "0";
    }
}

// A food not kept yet counts as 0, so its first unit creates the entry with 1.
void InventoryManager::AddItem(const std::string& name) {
    _items.Set(name, StoredValues::SaturatingAdd(_items.Count(name), 1));
}

// The entry stays at 0 and keeps its place in the order until DeleteItems runs.
bool InventoryManager::RemoveItem(const std::string& name) {
    if (!_items.Contains(name)) return false;
    _items.Set(name, std::max(0, _items.Count(name) - 1));
    return true;
}

// Entries() returns a copy, so removing from _items does not disturb the loop.
void InventoryManager::DeleteItems() {
    // In food order, so that the food removed last is the last one in the order: a food added
    // next takes its place.
    for (const auto& [id, count] : _items.Entries())
        if (count == 0) _items.Remove(id);
}

void InventoryManager::HideFoodContainers() {
    ++shelfRebuilds_;
    for (eng::GameObject* slot : Slots()) {
        if (!slot || !shelfslot::Shown(*slot)) continue;
        const std::string id = FoodOf(*slot);
        if (id.empty()) {
            eng::LogWarning("Fridge slot " + slot->name + " shows a food with no id");
        } else {
            AddItem(id);
        }
        shelfslot::Show(*slot, false);
    }
}

// Slots that are still shown are skipped, as they already hold a unit. The label gets the count
// before the unit is taken out: with 3 owned it reads 3, 2 stay in _items and 1 stands in the
// slot, and Save adds them up to 3 again.
void InventoryManager::InstantiateItem() {
    const std::vector<std::string> keys = _items.Keys();
    const std::vector<eng::GameObject*> slots = Slots();
    const auto foods = static_cast<std::int64_t>(keys.size());
    for (std::size_t i = 0; i < slots.size() && static_cast<std::int64_t>(i) + _moveIndex < foods;
         ++i) {
        const std::int64_t at = static_cast<std::int64_t>(i) + _moveIndex;
        eng::GameObject* slot = slots[i];
        if (at < 0 || !slot || shelfslot::Shown(*slot)) continue;
        const std::string& key = keys[static_cast<std::size_t>(at)];
        shelfslot::PutTexture(*slot, LoadFoodTexture(key));
        if (FoodUnit* unit = slot->GetComponent<FoodUnit>()) unit->foodId = key;
        const std::int32_t count = _items.Count(key);
        if (count > 0) shelfslot::Show(*slot, true);
        if (eng::TextMesh* label = foodContainers[i].count) label->text = std::to_string(count);
        RemoveItem(key);
    }
    Save();
}

// Visibility is tested anew for each slot, so one filled by an earlier rebuild in this loop does
// not cause another.
void InventoryManager::FillEmptySlots() {
    for (eng::GameObject* slot : Slots()) {
        if (!slot || shelfslot::Shown(*slot)) continue;
        HideFoodContainers();
        DeleteItems();
        InstantiateItem();
    }
}

void InventoryManager::MoveFoodLeft() {
    PlayClick();
    HideFoodContainers();
    DeleteItems();
    const auto foods = static_cast<std::int32_t>(_items.size());
    const auto slots = static_cast<std::int32_t>(foodContainers.size());
    // With 5 foods and 3 slots, going left from 0 jumps to 2, which shows the foods at 2, 3 and 4.
    // One or two foods never page.
    if (foods > 2) _moveIndex = _moveIndex <= 0 ? foods - slots : _moveIndex - 1;
    InstantiateItem();
}

void InventoryManager::MoveFoodRight() {
    PlayClick();
    HideFoodContainers();
    const auto foods = static_cast<std::int32_t>(_items.size());
    const auto slots = static_cast<std::int32_t>(foodContainers.size());
    if (foods > 2) {
        // The last full page starts at foods - slots, so with 5 foods and 3 slots the index runs
        // 0, 1, 2 and then returns to 0.
        if (_moveIndex < foods - slots) {
            eng::LogInfo("radiNesto");
            ++_moveIndex;
        } else {
            _moveIndex = 0;
        }
    }
    InstantiateItem();
}

std::vector<InventoryItems::Entry> InventoryManager::SavedEntries() const {
    std::vector<InventoryItems::Entry> entries = _items.Entries();
    for (std::size_t i = 0; i < foodContainers.size(); ++i) {
        const std::string id = ShownFood(i);
        if (id.empty()) continue;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&id](const InventoryItems::Entry& e) { return e.first == id; });
        if (it != entries.end()) {
            it->second = StoredValues::SaturatingAdd(it->second, 1);
        } else {
            entries.emplace_back(id, 1);  // its count was deleted while the unit stood shown
        }
    }
    // A food with no unit left is not written: a saved 0 loads as one unit.
    std::erase_if(entries, [](const InventoryItems::Entry& e) { return e.second <= 0; });
    return entries;
}

void InventoryManager::Save() {
    WriteItems();
    Preferences::Save();
}

void InventoryManager::WriteItems() {
    Preferences::SetString(PrefsKeys::items, FormatInventory(SavedEntries()));
}

void InventoryManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Save();
}

void InventoryManager::OnDisable() {
    Save();
}

// With nothing saved, _items stays as it is, so Startup clears it first.
void InventoryManager::Load() {
    const std::string saved = Preferences::GetString(PrefsKeys::items, "");
    if (saved.empty()) return;
    _items = ParseInventory(saved);
}

// A hidden slot still carries the id it showed last, so visibility is checked before the id is
// read; otherwise SavedEntries would add units that are no longer on the shelf.
std::string InventoryManager::ShownFood(std::size_t index) const {
    if (index >= foodContainers.size()) return {};
    const eng::GameObject* slot = foodContainers[index].container.get();
    if (!slot || !shelfslot::Shown(*slot)) return {};
    return FoodOf(*slot);
}

// Empty references stay in the list as null, so that index i matches foodContainers[i] in
// InstantiateItem; callers have to check for null.
std::vector<eng::GameObject*> InventoryManager::Slots() const {
    std::vector<eng::GameObject*> slots;
    slots.reserve(foodContainers.size());
    for (const FoodContainer& c : foodContainers)
        slots.push_back(c.container.get());
    return slots;
}

void InventoryManager::PlayClick() {
    if (_Global && Click) _Global->PlayOneShot(Click);
}
