#pragma once
// The saved form of the food inventory (store key "_items"): for each food in order its id, "*",
// its count in decimal and "*"; nothing for no foods. Food ids never contain "*".
#include <string>
#include <vector>

#include "game/economy/InventoryItems.h"

std::string FormatInventory(const std::vector<InventoryItems::Entry>& entries);

// Reads a saved string. A saved 0 loads as 1 (the unit that stood in a slot when the string was
// written). An entry that cannot be read (no id, a count that is not a whole number of units, a
// food listed a second time, an id left without a count) is skipped with one log line; every
// other entry loads.
InventoryItems ParseInventory(const std::string& text);
