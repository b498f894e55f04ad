#pragma once
// A paging arrow drawn in the world: a press on its collider calls an operation by name on a
// target object (the fridge shelf's arrows call "MoveFoodLeft" and "MoveFoodRight" on the
// managers' object).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ShelfArrow : public eng::Component<ShelfArrow> {
  public:
    eng::ObjectRef target;
    std::string operation;

    void OnPointerDown() override;
};
