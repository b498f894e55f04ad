#pragma once
// Plays an AnimatorController on its object: one layer (layer 0), one current state, switched at
// once (no cross-fade). Time moves on in the AnimationSystem service, after every Update.
//
// Each step of an enabled animator, in this order:
//   1. a state entered since the last step runs its enter behaviours, then its events at 0;
//   2. time moves on by the step's seconds x speed x the state's speed; every event whose time
//      is crossed fires once per pass (an event at 1.0 fires at the end of each pass);
//   3. a non-looping state that reaches its end enters the state that follows it (the time left
//      over goes on in that state) or holds at its end when none follows;
//   4. the transitions are checked, and the first that holds fires (at most one per step).
// A state played in an Update therefore starts at 0 and has moved on by that frame's time when
// the frame ends.
//
// Normalized time counts passes: 0..1 in the first pass; for a looping state the integer part is
// the number of passes completed (2.25 = a quarter into the third pass); a non-looping state stops
// at 1.
//
// Unknown state and parameter names do nothing and are logged once per name per animator.
// A disabled animator (component disabled or object inactive) holds still, keeping its state and
// time, and goes on from there when enabled again.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AnimationSystem;

class Animator : public Component<Animator> {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copied object's animator: same controller, state, time and parameters.
    Animator(const Animator& other);
    ~Animator() override;

    // Resets the parameters to their defaults and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Switches to the state at once, from its start (playing the current state restarts it).
    void Play(const std::string& stateName);
    bool HasState(const std::string& stateName) const;

    // Current state of layer 0 ("" before any state).
    const std::string& GetCurrentStateName() const;
    bool IsName(const std::string& stateName) const;
    const AnimatorState* GetCurrentState() const;
    double GetNormalizedTime() const { return normalizedTime_; }

    // Parameters by name. A trigger stays set until a transition that tests it fires, or until
    // it is reset. GetBool also reads a trigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    // The stored value of the parameter at a place of the controller (its ParameterIndex), for
    // readers that ask every frame: no name lookup, no type check. Places never change, as a
    // controller's parameters are only ever added.
    float GetFloatAt(int index) const { return ValueOf(index).f; }
    int GetIntegerAt(int index) const { return ValueOf(index).i; }
    bool GetBoolAt(int index) const { return ValueOf(index).b; }

    // Multiplies every state's speed (0 holds the time; negative counts as 0).
    double speed = 1.0;
    // Moves with real time, ignoring the time scale (for animations shown while paused).
    bool unscaledTime = false;

    // One step of `seconds` (see the order above). The AnimationSystem calls it; it does nothing
    // while the animator is disabled, and nothing when called from inside its own step.
    void Advance(double seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimationSystem;
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    // How a part of the step ended: in the same state, in another one, or with this animator
    // removed by a hook.
    enum class Flow { Same, Changed, Gone };

    void Enter(int stateIndex);
    Flow RunPendingEnter(const AnimatorController& c);
    bool CallHook(const char* step, const std::function<void()>& hook);  // false: gone
    bool Dispatch(const AnimationEvent& event);  // false: the animator is gone
    Flow FireEvents(const AnimatorController& c, const AnimatorState& state, double from,
                    double to);
    Flow MoveTime(const AnimatorController& c, double& seconds);
    void CheckTransitions(const AnimatorController& c);
    bool ConditionHolds(const AnimatorController& c, const AnimatorCondition& cond);
    int Lookup(const std::string& name, ParameterType wanted, bool orTrigger) const;
    // The controller's ParameterIndex / StateIndex, kept for the last names asked: the game sets
    // parameters by name every frame, and the transitions name states and parameters. A kept
    // answer holds while the controller is the same and has as many parameters (states) as when
    // it was found: both are only ever added, and their indices never change.
    int ParameterOf(const AnimatorController& c, const std::string& name) const;
    int StateOf(const AnimatorController& c, const std::string& name) const;
    Value& ValueAt(int index);
    Value ValueOf(int index) const;
    // Logs "<this animator>: message" the first time `key` comes up.
    void WarnOnce(const std::string& key, const std::string& message) const;
    bool StillRunning(const AnimatorController& c, std::uint64_t generation) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double normalizedTime_ = 0.0;
    std::uint64_t generation_ = 0;  // counts state entries, so a step sees a Play() from a hook
    bool enterPending_ = false;
    bool advancing_ = false;
    AnimationSystem* system_ = nullptr;
    mutable std::set<std::string> warned_;
    struct KeptIndex {
        std::string name;
        std::size_t count = 0;  // the controller's parameters (states) when it was found
        int index = -1;
        bool valid = false;
    };
    static constexpr std::size_t kKeptNames = 8;
    mutable std::array<KeptIndex, kKeptNames> keptParameters_, keptStates_;
    mutable std::size_t nextParameter_ = 0, nextState_ = 0;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);  // expires with the animator
};

}  // namespace eng
