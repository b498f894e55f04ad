#pragma once
// The pet's eyes follow the player's finger: every frame a ray from the camera through the
// finger (or pointer) gives the point 50 units along it, and the eyes turn to look at that
// point's x and y at a depth of 92. Without a finger on the screen the eyes keep looking at the
// last point. The flat eyes show the turn by leaning their pupils that way (the rig's gaze).
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class RotateEyes : public eng::Component<RotateEyes> {
  public:
    eng::ObjectRef lookingObj;  // the object that turns
    glm::vec3 LookingMouse{0.0f, 0.0f, 92.0f};
    bool looked = false;  // a finger has been followed at least once

    // How far the flat eyes slide for a turn, in the head's units per unit of the look
    // direction's sideways part, and at most.
    static constexpr float kGazeGain = 2.0f;
    static constexpr float kGazeMax = 0.06f;

    void Update() override;
};
