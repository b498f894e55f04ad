#pragma once
// Code attached to an animation state, run each time an animator enters that state.
// A behaviour belongs to the controller, so every animator sharing the controller calls the same
// instance: keep per-animator data in the animator's object, not in the behaviour.
#include <functional>
#include <utility>

namespace eng {

class Animator;
struct AnimatorState;

class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorState& state) = 0;
};

// A behaviour made of one callback.
class CallbackStateBehaviour : public StateBehaviour {
  public:
    using Callback = std::function<void(Animator&, const AnimatorState&)>;
    explicit CallbackStateBehaviour(Callback callback) : callback_(std::move(callback)) {}
    void OnStateEnter(Animator& animator, const AnimatorState& state) override {
        if (callback_) callback_(animator, state);
    }

  private:
    Callback callback_;
};

}  // namespace eng
