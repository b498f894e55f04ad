#pragma once
// The two sensors across the road: `Udarac`, part-way down, asks for the next car when a car
// or coin reaches it; `Unisti1`, below the screen, removes what has left the road.
#include "engine/core/Behaviour.h"

namespace eng {
class GameObject;
}

namespace cardodge {

// An oncoming car ("protivnik") or coin ("novac").
bool IsTraffic(const eng::GameObject& object);

class Udarac : public eng::Component<Udarac> {
  public:
    void OnTriggerEnter2D(const eng::Collision& collision) override;
};

class Unisti1 : public eng::Component<Unisti1> {
  public:
    void OnTriggerEnter2D(const eng::Collision& collision) override;
};

}  // namespace cardodge
