#pragma once
// A small sign that stands in front of the shelves on the potions page: the potion's name and
// what it does ("fills sleep"), and its price, both from the catalogue.
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

class PotionTag : public eng::Component<PotionTag> {
  public:
    std::string foodId;
    std::string effect;
    eng::Text* label = nullptr;       // name and effect, on two lines
    eng::Text* priceLabel = nullptr;  // price in coins

    // The catalogue is read by then (the sign first shows with the supermarket).
    void Start() override { Refresh(); }
    void Refresh();
};
