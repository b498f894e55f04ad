#pragma once
// From the tenth point on, the circle's extra movement: sets the float "Start" of its animator
// to 1 (and it stays 1 for the rest of the game). `SwayLook` draws that movement: the object
// swings left and right while its animator is in the state "Sway".
#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Animator;
class AudioSource;
class AnimatorController;
}  // namespace eng

namespace circleshooter {

class leftRIGHT : public eng::Component<leftRIGHT> {
  public:
    // Points after which the movement starts (the score must be greater).
    static constexpr int kAfterPoints = 9;

    eng::Animator* anim = nullptr;
    // A short fanfare the moment the movement starts (may be none).
    eng::AudioSource* Sound = nullptr;
    eng::ClipPtr StartClip;

    void Update() override;

  private:
    bool announced_ = false;
};

// The sideways offset of the swing at a normalized time of its state (one pass a full swing).
float SwayOffset(double normalizedTime);

class SwayLook : public eng::Component<SwayLook> {
  public:
    static constexpr float kAmplitude = 0.5f;  // world units each way
    static constexpr double kPeriod = 4.0;     // seconds of one full swing

    void Awake() override;
    void LateUpdate() override;

  private:
    glm::vec3 rest_{0.0f};
};

// The controller of the movement: "Still" until the float "Start" exceeds 0.5, then "Sway"
// (looping, one pass a swing).
std::shared_ptr<const eng::AnimatorController> SwayController();

}  // namespace circleshooter
