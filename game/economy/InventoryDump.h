#pragma once
// The food inventory's part of the --dump-state JSON: "inventory" {"items": [[id, count], ...]
// in food order, "slots": [the food each fridge slot shows, or null]} and "cart" (the number of
// copies in the supermarket cart). Nothing is added while the home scene's managers are absent.
#include <nlohmann/json_fwd.hpp>

void DumpInventoryState(nlohmann::json& out);
