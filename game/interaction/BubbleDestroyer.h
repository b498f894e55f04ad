#pragma once
// A trigger volume that removes the foam bubbles entering it (the drain under the shower).
#include "engine/core/Behaviour.h"

class BubbleDestroyer : public eng::Component<BubbleDestroyer> {
  public:
    void OnTriggerEnter(const eng::Collision& other) override;
};
