#pragma once
// The shower pipe's fixed rose. While there is foam the hand shower (`Tus`) is out to be dragged
// over the pet, and the bathroom must not show two shower heads at once.
#include "engine/core/Behaviour.h"

class ShowerRose : public eng::Component<ShowerRose> {
  public:
    // The rose's picture shows exactly while the hand shower is put away.
    void LateUpdate() override;
};
