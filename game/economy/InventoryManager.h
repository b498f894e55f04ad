#pragma once
// The foods the player owns and the fridge shelf that shows them. Each shown slot holds one unit
// taken out of the counts; HideFoodContainers puts the shown units back. The counts are saved
// under "_items" (InventoryString.h) together with the units on the shelf, so a unit that stands
// in a slot when the game closes is there again at the next start.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/InventoryItems.h"

namespace eng {
class AudioSource;
class TextMesh;
}  // namespace eng

// One visible slot of the fridge shelf: the draggable food object whose renderer shows the food
// (its FoodUnit names it) and the label that shows the food's count.
struct FoodContainer {
    eng::ObjectRef container;
    eng::TextMesh* count = nullptr;
};

class InventoryManager : public GameManager<InventoryManager> {
  public:
    InventoryManager();

    // Scene values: the slots in order from the first, the same three objects and labels by
    // name, and the click of the paging arrows.
    std::vector<FoodContainer> foodContainers;
    eng::ObjectRef PrvaSlika, DrugaSlika, TrecaSlika;
    eng::TextMesh* PrviText = nullptr;
    eng::TextMesh* DrugiText = nullptr;
    eng::TextMesh* TreciText = nullptr;
    eng::AudioSource* _Global = nullptr;
    eng::ClipPtr Click;

    // Food id -> units not shown in a slot.
    InventoryItems _items;
    // Place in the food order of the food shown in the first slot.
    std::int32_t _moveIndex = 0;

    // Empty counts, first page, the saved counts loaded.
    void Startup() override;
    // Hidden slots show the count 0.
    void Update() override;
    // Leaving the game, or the home scene, keeps every owned food, also one bought a moment ago
    // in the supermarket that no shelf rebuild has saved yet.
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;

    void AddItem(const std::string& name);
    // One unit less (never below 0); false for a food that is not kept.
    bool RemoveItem(const std::string& name);
    // Forgets every food whose count is 0.
    void DeleteItems();
    // Puts the unit of every shown slot back into the counts and hides the slot.
    void HideFoodContainers();
    // Fills the hidden slots from the current page, then saves.
    void InstantiateItem();
    // For each hidden slot: HideFoodContainers, DeleteItems, InstantiateItem.
    void FillEmptySlots();
    // The paging arrows; both wrap around.
    void MoveFoodLeft();
    void MoveFoodRight();

    // Writes "_items" and flushes the store.
    void Save();
    // Writes "_items" only, for an action that flushes once everything it changed is written.
    void WriteItems();
    void Load();

    std::vector<std::string> GetItemList() const { return _items.Keys(); }
    std::int32_t GetItemCount(const std::string& name) const { return _items.Count(name); }

    // The id of the food shown in slot `index`; empty when the slot shows none.
    std::string ShownFood(std::size_t index) const;
    // The counts as saved: the kept units plus the unit shown in each slot, in food order.
    std::vector<InventoryItems::Entry> SavedEntries() const;

    // How many times the kitchen (or the shelf itself) asked the shelf to put its units back.
    int shelfRebuilds() const { return shelfRebuilds_; }

  private:
    std::vector<eng::GameObject*> Slots() const;
    void PlayClick();

    int shelfRebuilds_ = 0;
};
