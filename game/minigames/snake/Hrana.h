#pragma once
// On the snake's head: meeting a food (an object whose name begins with "FoodPrefab") eats it:
// the next move grows the tail, "Spawn" and "Dodaj" go to "GameManager", the food is destroyed.
#include "engine/core/Behaviour.h"

namespace snake {

class Hrana : public eng::Component<Hrana> {
  public:
    void OnTriggerEnter2D(const eng::Collision& collision) override;
};

}  // namespace snake
