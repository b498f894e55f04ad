/*
 * Builds the data of an animation state machine through chained calls: each builder method changes
 * its own object and returns it, so one expression can set up a whole state or transition. The
 * controller keeps states and parameters in the order they were added and pairs each list with a
 * map from name to position, which is what the index lookups read. Both lists only grow, so a
 * position once handed out stays right. Transitions refer to states and parameters by name alone,
 * and those names are not checked here. Mistakes such as a duplicate name or an event time out of
 * range are logged and building goes on.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// --- transitions ---

AnimatorTransition& AnimatorTransition::When(std::string parameter, ConditionMode mode,
                                             float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrue(std::string parameter) {
    return When(std::move(parameter), ConditionMode::IsTrue);
}

AnimatorTransition& AnimatorTransition::WhenFalse(std::string parameter) {
    return When(std::move(parameter), ConditionMode::IsFalse);
}

// Stores the same condition as WhenTrue; nothing in it marks the parameter as a trigger, so that
// has to come from the parameter's declared type.
AnimatorTransition& AnimatorTransition::WhenTrigger(std::string trigger) {
    return When(std::move(trigger), ConditionMode::IsTrue);
}

AnimatorTransition& AnimatorTransition::SetExitTime(double normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::AllowSelf(bool allow) {
    canTransitionToSelf = allow;
    return *this;
}

// --- states ---

AnimatorState& AnimatorState::Loop(bool value) {
    loop = value;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string nextState) {
    next = std::move(nextState);
    return *this;
}

AnimatorState& AnimatorState::Speed(double value) {
    speed = value;
    return *this;
}

AnimatorState& AnimatorState::Event(double normalizedTime, std::string operation) {
    // nullopt records that no argument was given, which stays distinct from an empty string passed
    // to the other overload.
    InsertEvent({normalizedTime, std::move(operation), std::nullopt});
    return *this;
}

AnimatorState& AnimatorState::Event(double normalizedTime, std::string operation,
                                    std::string argument) {
    InsertEvent({normalizedTime, std::move(operation), std::move(argument)});
    return *this;
}

void AnimatorState::InsertEvent(AnimationEvent event) {
    if (event.time < 0.0 || event.time > 1.0) {
        LogWarning("animation event '" + event.operation + "' of state '" + name + "' at " +
                   std::to_string(event.time) + " is outside 0..1 and was clamped");
        event.time = std::clamp(event.time, 0.0, 1.0);
    }
    // upper_bound finds the first event strictly later than the new one, so equal times keep their
    // order of adding. With events at 0.2, 0.5 and 0.5, a new one at 0.5 goes to the end, and one
    // at 0.3 goes to place 1.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](double t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

AnimatorState& AnimatorState::OnEnter(std::shared_ptr<StateBehaviour> behaviour) {
    // A null pointer is dropped, so the list holds no null added through this call.
    if (behaviour) behaviours.push_back(std::move(behaviour));
    return *this;
}

AnimatorState& AnimatorState::OnEnter(
    std::function<void(Animator&, const AnimatorState&)> callback) {
    return OnEnter(std::make_shared<CallbackStateBehaviour>(std::move(callback)));
}

// --- controller ---

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// For a name already taken, the given length and loop are ignored, but calls chained on the result
// still change the existing state.
AnimatorState& AnimatorController::AddState(const std::string& name, double length, bool loop) {
    if (auto it = stateIndex_.find(name); it != stateIndex_.end()) {
        LogWarning("animator controller '" + name_ + "': state '" + name + "' already exists");
        return states_[static_cast<std::size_t>(it->second)];
    }
    AnimatorState& s = states_.emplace_back();
    s.name = name;
    // A negative length becomes 0.
    s.length = std::max(0.0, length);
    s.loop = loop;
    int index = static_cast<int>(states_.size()) - 1;
    // Lookups use this key, so changing the state's public name field later does not change the
    // name it is found under.
    stateIndex_[name] = index;
    // Only the first state passes this test, as default_ is -1 until then; SetDefaultState can
    // replace it later.
    if (default_ < 0) default_ = index;
    return s;
}

int AnimatorController::StateIndex(const std::string& name) const {
    auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    int i = StateIndex(name);
    return i < 0 ? nullptr : &states_[static_cast<std::size_t>(i)];
}

AnimatorState* AnimatorController::FindState(const std::string& name) {
    int i = StateIndex(name);
    return i < 0 ? nullptr : &states_[static_cast<std::size_t>(i)];
}

void AnimatorController::SetDefaultState(const std::string& name) {
    int i = StateIndex(name);
    if (i < 0) {
        // An unknown name leaves the earlier default in place, so the state must be added before
        // it is chosen here.
        LogWarning("animator controller '" + name_ + "': no state '" + name + "' to start in");
        return;
    }
    default_ = i;
}

void AnimatorController::AddParameter(AnimatorParameter p) {
    if (parameterIndex_.count(p.name)) {
        LogWarning("animator controller '" + name_ + "': parameter '" + p.name +
                   "' already exists");
        return;
    }
    // The size before the push is the new parameter's position: with two stored, the third gets 2.
    // This must come before the push, which moves the name out of p and raises the size.
    parameterIndex_[p.name] = static_cast<int>(parameters_.size());
    parameters_.push_back(std::move(p));
}

void AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    AnimatorParameter p{name, ParameterType::Float};
    p.defaultFloat = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddInt(const std::string& name, int defaultValue) {
    AnimatorParameter p{name, ParameterType::Int};
    p.defaultInt = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    AnimatorParameter p{name, ParameterType::Bool};
    p.defaultBool = defaultValue;
    AddParameter(std::move(p));
}

void AnimatorController::AddTrigger(const std::string& name) {
    AddParameter({name, ParameterType::Trigger});
}

int AnimatorController::ParameterIndex(const std::string& name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from,
                                                      const std::string& to) {
    // A deque's emplace_back leaves references to its elements valid, so a caller may keep this
    // one while adding more transitions.
    AnimatorTransition& t = transitions_.emplace_back();
    t.from = from;
    t.to = to;
    return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    // An empty source name is the mark for any state, so these share one list with the ordinary
    // transitions.
    return AddTransition("", to);
}

}  // namespace eng
