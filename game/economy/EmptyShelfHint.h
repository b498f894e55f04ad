#pragma once
// The empty fridge shelf says what to do: while it holds no food at all, its count labels give
// way to a hint to tap the fridge and shop.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class EmptyShelfHint : public eng::Component<EmptyShelfHint> {
  public:
    // Scene values: the hint (shown while the shelf is empty) and the count labels it replaces.
    eng::ObjectRef hint;
    std::vector<eng::ObjectRef> countLabels;

    // No slot shows a food and no unit is kept behind them.
    static bool ShelfIsEmpty();
    void LateUpdate() override;
};
