/*
 * Keeps a list of non-owning Animator pointers and advances them once per frame. Joining sets both
 * the list entry and the animator's system_ pointer, and leaving clears both. Code run by an
 * animator may add or remove others during the pass, so AfterUpdate walks by index up to the count
 * it started with.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/HookGuard.h"
#include "engine/core/Engine.h"

namespace eng {

AnimationSystem::~AnimationSystem() {
    // Animators still registered (the engine normally removes them first) must not call back.
    for (Animator* a : animators_)
        if (a) a->system_ = nullptr;
}

void AnimationSystem::Register(Animator& animator) {
    // A second registration is ignored; a duplicate entry would advance the animator twice per
    // frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) != animators_.end()) return;
    animators_.push_back(&animator);
    animator.system_ = this;
}

void AnimationSystem::Unregister(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing during the pass would shift the later entries down and make the loop skip one.
    if (stepping_)
        *it = nullptr;
    else
        animators_.erase(it);
    if (animator.system_ == this) animator.system_ = nullptr;
}

std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::AfterUpdate(Engine& engine) {
    const Time& time = engine.time();
    stepping_ = true;
    // Animators enabled during this pass start moving next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        const double seconds = a->unscaledTime ? time.unscaledDeltaTime : time.frameDeltaTime;
        anim_detail::GuardHook([a] { return a->DescribeForLog(); }, "animation step",
                               [&] { a->Advance(seconds); });
    }
    stepping_ = false;
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
}

}  // namespace eng
