#pragma once
// The archery camera: it drifts after the flying arrow (a little of the way each frame, keeping
// its own depth) and goes back to its resting place for each new arrow.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace archery {

class camMovement : public eng::Component<camMovement> {
  public:
    eng::ObjectRef arrow;  // followed while it lives

    void Update() override;
    void resetCamera();
    void setArrow(eng::GameObject* followed) { arrow = followed; }
};

}  // namespace archery
