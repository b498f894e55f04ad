#pragma once
// One row of the level table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/Item.h"

class Level {
  public:
    std::int32_t Id = 0;      // the level number
    std::int32_t Xp = 0;      // experience needed to rise from the level below to this one
    std::int32_t Coins = 0;   // paid on reaching this level
    std::vector<Item> Items;  // what unlocks here; each entry carries only ID and Title

    Level(std::int32_t id, std::int32_t xp, std::int32_t coins) : Id(id), Xp(xp), Coins(coins) {}

    void AddItem(std::string id, std::string title) {
        Items.emplace_back(std::move(id), std::move(title));
    }
};
