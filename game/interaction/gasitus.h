#pragma once
// Shows the shower head when the bathroom first starts with foam on the pet, and hides it
// otherwise.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class gasitus : public eng::Component<gasitus> {
  public:
    eng::ObjectRef tus;                      // the shower head (scene value)
    std::vector<eng::GameObject*> sapunica;  // the bubbles found at start

    void Start() override;

  private:
    eng::Sequence ShowShowerNextFrame();
};
