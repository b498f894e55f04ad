#pragma once
// Sits on a fridge slot: which food the unit shown there is. The slot's texture carries the same
// id when the food has a picture; this stays right for a food whose picture is missing.
#include <string>

#include "engine/core/Behaviour.h"

class FoodUnit : public eng::Component<FoodUnit> {
  public:
    std::string foodId;  // empty until the shelf first fills the slot
};
