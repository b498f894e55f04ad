#pragma once
// On each foam bubble: while the water touches foam the bubble shrinks by 15 local-scale units a
// second and is gone once its x scale is below 2.
#include "engine/core/Behaviour.h"

class fade : public eng::Component<fade> {
  public:
    static constexpr float kShrinkPerSecond = 15.0f;
    static constexpr float kGoneBelow = 2.0f;

    void Update() override;
    // Waits 2 s, then destroys one bubble and clears the water flag.
    eng::Sequence WaithforSoap(float time);
};
