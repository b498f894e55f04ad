#pragma once
// A supermarket food: an item that restores hunger and stands on one of three shelves.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/Item.h"

class Food : public Item {
  public:
    std::int32_t Restors = 0;  // hunger points one unit restores; shown as "+N%" on the shelf
    std::int32_t Shelf = 0;    // supermarket shelf 1, 2 or 3

    // An empty record, for a slot that shows no food yet.
    Food() = default;
    Food(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price,
         std::int32_t restors, std::int32_t shelf)
        : Item(std::move(id), std::move(title), levelUnlock, price, false, false),
          Restors(restors),
          Shelf(shelf) {}
};

using FoodList = std::vector<std::shared_ptr<Food>>;
