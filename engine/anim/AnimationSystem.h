#pragma once
// The service that moves every enabled Animator on, once per frame after the Update step
// (scaled frame time, or real time for animators that ask for it). Animators join it when they
// are enabled and leave it when disabled or destroyed.
//   engine.AddSubsystem<eng::AnimationSystem>();
#include <cstddef>
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {

class Animator;

class AnimationSystem : public Subsystem {
  public:
    AnimationSystem() = default;
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void AfterUpdate(Engine& engine) override;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    std::size_t animatorCount() const;

  private:
    std::vector<Animator*> animators_;  // null slots are left while stepping, then removed
    bool stepping_ = false;
};

}  // namespace eng
