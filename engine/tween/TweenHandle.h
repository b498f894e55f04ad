#pragma once
// A handle to one running tween, with fluent setters:
//   tweens.ScaleTo(button, {1.06f, 1.06f, 0.0f}, 0.5).SetEase(eng::Ease::Linear)
//       .SetLoops(-1, eng::LoopType::Yoyo);
// A handle is a small value (service and id); copies name the same tween. Once the tween has
// ended or been killed, every call on it does nothing. It must not outlive its Tweens service.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace eng {

class GameObject;
class Tweens;

// Restart: every loop runs from the start value to the target. Yoyo: loops alternate forward
// and back (two loops go there and back).
enum class LoopType { Restart, Yoyo };

class TweenHandle {
  public:
    TweenHandle() = default;

    // The default ease is OutQuad.
    TweenHandle& SetEase(Ease ease);
    // `loops` plays in all (0 and 1: once); -1 loops for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the tween starts (once, not between loops); the start value is read when
    // the delay is over.
    TweenHandle& SetDelay(double seconds);
    // Called once when the tween reaches its end (not when killed, nor for endless loops).
    TweenHandle& OnComplete(std::function<void()> callback);
    // Moves with real time, ignoring the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);
    // Also ends the tween when this object is removed (tweens made on an object have it already).
    TweenHandle& SetLink(GameObject& object);

    // Stops the tween; with `complete`, it first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return IsActive(); }

  private:
    friend class Tweens;
    TweenHandle(Tweens* owner, std::uint64_t id) : owner_(owner), id_(id) {}
    Tweens* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace eng
