#pragma once
// The kitchen fridge: a press opens the supermarket, unless a blocking panel, the house
// interstitial or the arrangement mode is up.
#include "engine/core/Behaviour.h"

class ClickOnFridge : public eng::Component<ClickOnFridge> {
  public:
    void OnPointerDown() override;
};
