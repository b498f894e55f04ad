#pragma once
// On the pet's toilet touch area (live only while it sits on the toilet): a poke makes it angry
// and holds the voice repeat off for five seconds.
#include "engine/core/Behaviour.h"

class WcUdarac : public eng::Component<WcUdarac> {
  public:
    void OnPointerDown() override;
};
