#pragma once
// One buyable thing of a room or of the wardrobe, as the catalogue lists it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Item {
  public:
    std::string ID;  // unique in the whole catalogue; its second "-" part names the kind
    std::string Title;
    std::int32_t Price = 0;
    std::int32_t LevelUnlock = 0;
    bool Bought = false;    // the store holds a key equal to ID
    bool Selected = false;  // chosen in arrangement or wardrobe mode; false when loaded

    Item() = default;
    Item(std::string id, std::string title) : ID(std::move(id)), Title(std::move(title)) {}
    Item(std::string id, std::string title, std::int32_t levelUnlock, std::int32_t price,
         bool bought, bool selected)
        : ID(std::move(id)),
          Title(std::move(title)),
          Price(price),
          LevelUnlock(levelUnlock),
          Bought(bought),
          Selected(selected) {}
};

// A catalogue list: records are owned by the lists that hold them and shared between them, so a
// flag written through one list is seen through every other.
using ItemList = std::vector<std::shared_ptr<Item>>;
