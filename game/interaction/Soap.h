#pragma once
// The bar of soap in the bathroom. Dragged over the pet it makes foam: in every drag frame in
// which the ray from the camera through the finger meets the pet's "soap-collider", a bubble is
// made four times in ten (there is no limit on how many). While the finger is left of
// x = -2.116 the soap follows it; further right it stays where it is (bubbles are still made).
// Let go, it jumps half way home and glides the rest.
#include <cstddef>
#include <deque>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/fx/SeededRandom.h"

namespace eng {
class AudioSource;
}

class Soap : public eng::Component<Soap> {
  public:
    // The soap follows the finger only left of this world x.
    static constexpr float kFollowLimitX = -2.116f;
    // A bubble never grows past this local scale while it touches the soap.
    static constexpr float kMaxBubbleScale = 12.0f;
    static constexpr float kNewBubbleScale = 0.07f;
    // Live bubbles at most: a new one past this pops the oldest, so however long the player
    // scrubs, a bath frame stays cheap (each bubble is a body in the 3D world and a picture).
    static constexpr std::size_t kMaxBubbles = 100;

    // Scene values.
    eng::ObjectRef Tus;           // the shower head, shown once there is foam
    float retrunSpeed = 1.3f;     // world units per second
    eng::ObjectRef soapCollider;  // "soap-collider" over the pet's body: the foam's target
    eng::ObjectRef soapSphere;    // the bubble template
    eng::ObjectRef EmptySapun;    // the parent of new bubbles
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _screenPoint{0.0f};  // its depth is kept while dragging
    glm::vec3 _offset{0.0f};
    eng::SequenceHandle _retrunToStart;
    eng::AudioSource* _soapSound = nullptr;

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnTriggerEnter(const eng::Collision& other) override;

    // A copy of the template at the soap, under EmptySapun (the oldest bubble pops when there are
    // kMaxBubbles already); null without a template.
    eng::GameObject* MakeBubble();
    // Makes the same choices again from `seed` (tests).
    void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

  private:
    // The ray through the finger meets "soap-collider".
    bool FingerOverPet() const;
    eng::SeededRandom random_{0x50A9};
    std::deque<eng::ObjectRef> made_;  // the bubbles this soap made, oldest first
};
