/*
 * Switches between a hint and the count labels each frame, depending on whether any food is left,
 * either shown in a container or held with a count above zero.
 */
#include "game/economy/EmptyShelfHint.h"

#include "game/core/Managers.h"
#include "game/economy/InventoryManager.h"

bool EmptyShelfHint::ShelfIsEmpty() {
    const InventoryManager* inventory = Managers::Inventory();
    // Without an inventory the shelf counts as not empty, so the hint stays hidden.
    if (!inventory) return false;
    for (std::size_t i = 0; i < inventory->foodContainers.size(); ++i)
        if (!inventory->ShownFood(i).empty()) return false;
    for (const std::string& food : inventory->GetItemList())
        if (inventory->GetItemCount(food) > 0) return false;
    return true;
}

void EmptyShelfHint::LateUpdate() {
    const bool empty = ShelfIsEmpty();
    if (hint && hint->activeSelf() != empty) hint->SetActive(empty);
    // Equal values mean the label is in the wrong state, so SetActive is called only on a change.
    for (const eng::ObjectRef& label : countLabels)
        if (label && label->activeSelf() == empty) label->SetActive(!empty);
}
