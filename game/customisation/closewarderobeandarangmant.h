#pragma once
// The control that leaves the customisation modes: first the wardrobe, then the arrangement.
// The back key's handling and the quit dialog reach the same two switches.
#include "engine/core/Behaviour.h"

class closewarderobeandarangmant : public eng::Component<closewarderobeandarangmant> {
  public:
    closewarderobeandarangmant();
    void Close();
};
