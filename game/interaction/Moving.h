#pragma once
// A nudged object: once, when created, its body is pushed down, and a second later up again.
#include "engine/core/Behaviour.h"

class Moving : public eng::Component<Moving> {
  public:
    void Awake() override;
    eng::Sequence Nudge();
};
