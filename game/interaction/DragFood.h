#pragma once
// A fridge shelf slot the player drags to the pet's mouth. While the finger is down the food
// follows it at a depth that slowly grows (it drifts away from the camera until 1.5 units deep)
// and never below a world height of 0.815, so it cannot be pulled under the shelf. Let go
// uneaten, it glides back to its slot; eaten (its renderer hidden by the mouth), it jumps back and
// the shelf is refilled.
//
// The slot object needs a collider to be pressed and a kinematic Rigidbody, so that the mouth's
// trigger hears it.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {
class Animator;
}

class DragFood : public eng::Component<DragFood> {
  public:
    // Speed of the glide back, world units per second.
    float retrunSpeed = 1.3f;
    // The slot's world position, taken when the object is created.
    glm::vec3 _startPosition{0.0f};
    // The object in screen space at the press; its depth (z) grows during the drag.
    glm::vec3 _screenPoint{0.0f};
    // From the touch point to the object, in world units, kept while dragging.
    glm::vec3 _offset{0.0f};
    // The running glide back, if any.
    eng::SequenceHandle _retrunToStart;
    // The pet's state machine, from the player state at start.
    eng::Animator* _anim = nullptr;

    // The screen depth up to which the food drifts away while dragged, and the lowest world
    // height it follows the finger to. A scene whose shelf stands elsewhere moves the floor.
    float driftDepth = 1.5f;
    float floorHeight = 0.815f;

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // Moves the object from `from` to `to` at `speed`, one piece per physics step.
    eng::Sequence RetrunToStart(glm::vec3 from, glm::vec3 to, float speed);

  private:
    // The pointer projected into the world at a screen depth; false without a camera or input.
    bool PointerAt(float depth, glm::vec3& world) const;
    eng::Animator* Pet();
};
