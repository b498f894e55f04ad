#pragma once
// The stink lines over the pet: hidden while the dirt level is 40 or more; below it they show,
// fainter near 40 and stronger as the level falls.
#include "engine/core/Behaviour.h"

namespace eng {
class Renderer;
}
class Stroksi;

class StrokaTekstura : public eng::Component<StrokaTekstura> {
  public:
    static constexpr int kShowBelow = 40;
    static constexpr float kStrongest = 0.85f;

    Stroksi* dirt = nullptr;         // scene value
    eng::Renderer* stink = nullptr;  // the stink lines' picture (scene value)

    // The lines' alpha at a dirt level.
    static float Strength(int level);
    void Update() override;
};
