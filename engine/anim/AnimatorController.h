#pragma once
// An animation state machine as data: states, parameters, transitions, timed events and enter
// behaviours. One controller can drive many animators; each Animator keeps its own current state
// and parameter values, so a controller is never changed by playing it.
//
// Building one in code:
//   auto pet = std::make_shared<eng::AnimatorController>("Pet");
//   pet->AddFloat("Food");
//   pet->AddTrigger("hit");
//   pet->AddState("Idle", 2.0).Loop();                        // the first state is the default
//   pet->AddState("Yawn", 1.5).Then("Idle").Event(0.3, "PlayYawnSound");
//   pet->AddState("Hungry", 1.0).Loop();
//   pet->AddTransition("Idle", "Hungry").When("Food", eng::ConditionMode::Greater, 0.5f);
//   pet->AddAnyStateTransition("Yawn").WhenTrigger("hit");
//   object.AddComponent<eng::Animator>(pet);
//
// References returned by AddState/AddTransition stay valid while more are added.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/StateBehaviour.h"

namespace eng {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    // The value an animator starts with (only the field of the parameter's type is used;
    // triggers always start unset).
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// IsTrue/IsFalse test bools and triggers (IsTrue on a trigger: "the trigger is set");
// the comparisons test floats and ints against the threshold.
enum class ConditionMode { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::IsTrue;
    float threshold = 0.0f;
};

// A switch from one state (or from any state) to another when every condition holds.
// With an exit time, the switch also waits until the state's normalized time has reached it.
// Triggers named by the conditions are consumed when the transition fires.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<double> exitTime;
    // Only for transitions from any state: may it restart the state it leads to?
    bool canTransitionToSelf = false;

    AnimatorTransition& When(std::string parameter, ConditionMode mode, float threshold = 0.0f);
    AnimatorTransition& WhenTrue(std::string parameter);
    AnimatorTransition& WhenFalse(std::string parameter);
    AnimatorTransition& WhenTrigger(std::string trigger);
    AnimatorTransition& SetExitTime(double normalizedTime);
    AnimatorTransition& AllowSelf(bool allow = true);
};

// At `time` (0..1 of a pass) the animator calls the named operation on every component of its
// object that exposes it, with the argument when one is given.
struct AnimationEvent {
    double time = 0.0;
    std::string operation;
    std::optional<std::string> argument;
};

struct AnimatorState {
    std::string name;
    double length = 1.0;  // seconds of one pass at speed 1; 0 ends the state at once
    bool loop = false;
    std::string next;  // entered when a non-looping pass ends; empty: hold at the end
    double speed = 1.0;
    std::vector<AnimationEvent> events;  // ordered by time (ties keep the order they were added)
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    AnimatorState& Loop(bool value = true);
    AnimatorState& Then(std::string nextState);
    AnimatorState& Speed(double value);
    AnimatorState& Event(double normalizedTime, std::string operation);
    AnimatorState& Event(double normalizedTime, std::string operation, std::string argument);
    AnimatorState& OnEnter(std::shared_ptr<StateBehaviour> behaviour);
    AnimatorState& OnEnter(std::function<void(Animator&, const AnimatorState&)> callback);

  private:
    void InsertEvent(AnimationEvent event);
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = "");

    const std::string& name() const { return name_; }

    // Adds a state; a name already taken is logged and the existing state is returned.
    AnimatorState& AddState(const std::string& name, double length, bool loop = false);
    int StateIndex(const std::string& name) const;  // -1 when there is none
    const AnimatorState* FindState(const std::string& name) const;
    AnimatorState* FindState(const std::string& name);
    const AnimatorState& State(int index) const { return states_[static_cast<std::size_t>(index)]; }
    int StateCount() const { return static_cast<int>(states_.size()); }

    // The state an animator enters first: the first state added unless set here.
    void SetDefaultState(const std::string& name);
    int defaultState() const { return default_; }

    // Parameters; a name already taken is logged and ignored.
    void AddFloat(const std::string& name, float defaultValue = 0.0f);
    void AddInt(const std::string& name, int defaultValue = 0);
    void AddBool(const std::string& name, bool defaultValue = false);
    void AddTrigger(const std::string& name);
    int ParameterIndex(const std::string& name) const;  // -1 when there is none
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    // Transitions are checked in the order added, those from any state first.
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

  private:
    void AddParameter(AnimatorParameter p);

    std::string name_;
    std::deque<AnimatorState> states_;
    std::unordered_map<std::string, int> stateIndex_;
    std::vector<AnimatorParameter> parameters_;
    std::unordered_map<std::string, int> parameterIndex_;
    std::deque<AnimatorTransition> transitions_;
    int default_ = -1;
};

}  // namespace eng
