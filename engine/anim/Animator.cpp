/*
 * Plays the states of a shared, read-only controller on one game object. Play, the setters and
 * transitions only record a new state or value; Advance, called once per frame, runs the enter
 * hooks, moves the time, fires the events passed on the way and then tests the transitions. Hooks
 * may change nearly anything, so the inner steps report a Flow: Same to carry on, Changed when the
 * state run was interrupted or replaced, Gone when the animator was destroyed. generation_ reveals
 * a new state or controller, and lifetime_ reveals destruction.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/HookGuard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// States that end at once and follow each other must not spin a step for ever.
constexpr int kMaxEntriesPerStep = 16;
// A step longer than this many passes of a looping state fires the events of the last ones only.
constexpr double kMaxEventPasses = 64.0;

// GetCurrentStateName returns a reference, so the empty answer needs a string that outlives the
// call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

const char* ParameterTypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// The copy goes on from the same state, time and parameter values. The registration, the kept
// indices and the warnings already given are left out; the copy registers through its own
// OnEnable.
Animator::Animator(const Animator& other)
    : Component<Animator>(other),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      controller_(other.controller_),
      values_(other.values_),
      state_(other.state_),
      normalizedTime_(other.normalizedTime_),
      enterPending_(other.enterPending_) {}

// The system clears system_ in its own destructor, so either of the two may be destroyed first.
Animator::~Animator() {
    if (system_) system_->Unregister(*this);
}

void Animator::OnEnable() {
    if (AnimationSystem* s = engine().GetSubsystem<AnimationSystem>())
        s->Register(*this);
    else
        WarnOnce("system", "the engine has no AnimationSystem; it will not move");
}

// State, time and parameters are left alone, so enabling the animator again resumes where it
// stopped.
void Animator::OnDisable() {
    if (system_) system_->Unregister(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Kept indices refer to the old controller's lists and would point at the wrong entries in the
    // new one.
    for (KeptIndex& k : keptParameters_)
        k.valid = false;
    for (KeptIndex& k : keptStates_)
        k.valid = false;
    values_.clear();
    state_ = -1;
    normalizedTime_ = 0.0;
    enterPending_ = false;
    // Raised even when the new controller is null or has no default state, so that a step
    // interrupted by this call notices and stops.
    ++generation_;
    if (!controller_) return;
    // A trigger starts unset even if its defaultBool is true; only a Bool parameter takes that
    // default.
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back(
            {p.defaultFloat, p.defaultInt, p.defaultBool && p.type == ParameterType::Bool});
    if (controller_->defaultState() >= 0) Enter(controller_->defaultState());
}

// Only marks the entry; the hooks run later from Advance, so a hook may call Play without nesting
// another state's hooks inside its own. Entering the current state restarts it.
void Animator::Enter(int stateIndex) {
    state_ = stateIndex;
    normalizedTime_ = 0.0;
    enterPending_ = true;
    ++generation_;
}

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    // insert reports true only the first time a key is seen, which keeps a fault met every frame
    // to one log line per animator. The key prefixes keep a state and a parameter of the same name
    // apart.
    if (warned_.insert(key).second) LogWarning(DescribeForLog() + ": " + message);
}

// --- states ---

void Animator::Play(const std::string& stateName) {
    if (!controller_) {
        WarnOnce("state:" + stateName, "no controller to play '" + stateName + "' on");
        return;
    }
    int index = controller_->StateIndex(stateName);
    if (index < 0) {
        WarnOnce("state:" + stateName, "no state named '" + stateName + "'");
        return;
    }
    Enter(index);
}

bool Animator::HasState(const std::string& stateName) const {
    return controller_ && controller_->StateIndex(stateName) >= 0;
}

const AnimatorState* Animator::GetCurrentState() const {
    if (!controller_ || state_ < 0 || state_ >= controller_->StateCount()) return nullptr;
    return &controller_->State(state_);
}

const std::string& Animator::GetCurrentStateName() const {
    const AnimatorState* s = GetCurrentState();
    return s ? s->name : EmptyName();
}

bool Animator::IsName(const std::string& stateName) const {
    const AnimatorState* s = GetCurrentState();
    return s && s->name == stateName;
}

// --- names kept ---

namespace {
// A small ring of recent name lookups; when no slot matches, the one at next is overwritten in
// turn. The list's size is stored with each answer, so adding a parameter or state to the
// controller makes old answers stale, including a kept "not found" of -1.
template <std::size_t N, class Entry, class Find>
int KeptOrFound(std::array<Entry, N>& kept, std::size_t& next, const std::string& name,
                std::size_t count, Find&& find) {
    for (Entry& k : kept)
        if (k.valid && k.count == count && k.name == name) return k.index;
    Entry& k = kept[next];
    next = (next + 1) % N;
    k.name = name;
    k.count = count;
    k.index = find();
    k.valid = true;
    return k.index;
}
}  // namespace

int Animator::ParameterOf(const AnimatorController& c, const std::string& name) const {
    // The kept indices describe controller_ alone, so another controller is searched directly.
    if (&c != controller_.get()) return c.ParameterIndex(name);
    return KeptOrFound(keptParameters_, nextParameter_, name, c.parameters().size(),
                       [&] { return c.ParameterIndex(name); });
}

int Animator::StateOf(const AnimatorController& c, const std::string& name) const {
    if (&c != controller_.get()) return c.StateIndex(name);
    return KeptOrFound(keptStates_, nextState_, name, static_cast<std::size_t>(c.StateCount()),
                       [&] { return c.StateIndex(name); });
}

// --- parameters ---

int Animator::Lookup(const std::string& name, ParameterType wanted, bool orTrigger) const {
    int index = controller_ ? ParameterOf(*controller_, name) : -1;
    if (index < 0) {
        WarnOnce("param:" + name, "no parameter named '" + name + "'");
        return -1;
    }
    ParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
    // orTrigger lets GetBool read a trigger as well, while SetBool passes false and so cannot set
    // one.
    if (actual != wanted && !(orTrigger && actual == ParameterType::Trigger)) {
        WarnOnce("type:" + name, "parameter '" + name + "' has type " + ParameterTypeName(actual) +
                                     ", not " + ParameterTypeName(wanted));
        return -1;
    }
    return index;
}

Animator::Value& Animator::ValueAt(int index) {
    // Parameters added to the controller after it was set start from their defaults.
    const auto& params = controller_->parameters();
    for (std::size_t i = values_.size(); i < params.size(); ++i)
        values_.push_back({params[i].defaultFloat, params[i].defaultInt,
                           params[i].defaultBool && params[i].type == ParameterType::Bool});
    return values_[static_cast<std::size_t>(index)];
}

// The const counterpart of ValueAt: it cannot grow values_, so a parameter added later is answered
// with its default. With 3 values held, index 3 takes this path.
Animator::Value Animator::ValueOf(int index) const {
    if (static_cast<std::size_t>(index) < values_.size())
        return values_[static_cast<std::size_t>(index)];
    const AnimatorParameter& p = controller_->parameters()[static_cast<std::size_t>(index)];
    return {p.defaultFloat, p.defaultInt, p.defaultBool && p.type == ParameterType::Bool};
}

void Animator::SetTrigger(const std::string& name) {
    // The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or
    // the controller is set again.
    if (int i = Lookup(name, ParameterType::Trigger, false); i >= 0) ValueAt(i).b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = Lookup(name, ParameterType::Trigger, false); i >= 0) ValueAt(i).b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Lookup(name, ParameterType::Bool, false); i >= 0) ValueAt(i).b = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Lookup(name, ParameterType::Bool, true);
    return i >= 0 && ValueOf(i).b;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Lookup(name, ParameterType::Int, false); i >= 0) ValueAt(i).i = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = Lookup(name, ParameterType::Int, false);
    return i >= 0 ? ValueOf(i).i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Lookup(name, ParameterType::Float, false); i >= 0) ValueAt(i).f = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = Lookup(name, ParameterType::Float, false);
    return i >= 0 ? ValueOf(i).f : 0.0f;
}

bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}

// --- the step ---
// Hooks may play another state, disable the animator or even remove its object outright, so
// after every hook the step asks whether it may go on. `Gone` means this animator no longer
// exists and nothing of it may be touched.

bool Animator::StillRunning(const AnimatorController& c, std::uint64_t generation) const {
    // Reads members, so it may be called only after the lifetime check has passed. The generation
    // also catches a hook that played the same state again, which comparing state indices would
    // miss.
    return generation_ == generation && controller_.get() == &c && isActiveAndEnabled() &&
           !gameObject().IsDestroyed();
}

bool Animator::CallHook(const char* step, const std::function<void()>& hook) {
    // The weak pointer is a local, so it can still be asked after the hook has destroyed this
    // object.
    const std::weak_ptr<int> life = lifetime_;
    anim_detail::GuardHook(
        [&] { return life.expired() ? std::string("a removed animator") : DescribeForLog(); }, step,
        hook);
    return !life.expired();
}

bool Animator::Dispatch(const AnimationEvent& event) {
    // Receivers are gathered before any is called, since a call may add or remove components and
    // upset a walk over components(). The result is false only when the animator was destroyed; an
    // event without a receiver is warned about once and counts as handled.
    std::vector<Behaviour*> receivers;
    for (const auto& component : gameObject().components())
        if (component->HasOperation(event.operation)) receivers.push_back(component.get());
    if (receivers.empty()) {
        WarnOnce("event:" + event.operation,
                 "animation event '" + event.operation + "' has no receiver");
        return true;
    }
    const std::weak_ptr<int> life = lifetime_;
    for (Behaviour* b : receivers) {
        const auto describe = [&] {
            return life.expired() ? "animation event '" + event.operation + "' receiver"
                                  : b->DescribeForLog();
        };
        anim_detail::GuardHook(describe, "animation event", [&] {
            if (event.argument)
                b->CallOperation(event.operation, *event.argument);
            else
                b->CallOperation(event.operation);
        });
        if (life.expired()) return false;
    }
    return true;
}

Animator::Flow Animator::RunPendingEnter(const AnimatorController& c) {
    // Cleared before the hooks run, so that a Play made by one of them sets it again and is not
    // lost.
    enterPending_ = false;
    normalizedTime_ = 0.0;
    const std::uint64_t generation = generation_;
    const AnimatorState& state = c.State(state_);
    for (std::size_t i = 0; i < state.behaviours.size(); ++i) {
        // Holding a share keeps the behaviour alive through its own call, even if the hook alters
        // the controller.
        std::shared_ptr<StateBehaviour> b = state.behaviours[i];
        if (!CallHook("state enter", [&] { b->OnStateEnter(*this, state); })) return Flow::Gone;
        if (!StillRunning(c, generation)) return Flow::Changed;
    }
    // Events at time 0 fire here because FireEvents leaves out the start of its range. The loop
    // stops at the first later event, so it relies on events being sorted by time.
    for (std::size_t i = 0; i < state.events.size() && state.events[i].time <= 0.0; ++i) {
        AnimationEvent event = state.events[i];  // a copy: a hook may change the controller
        if (!Dispatch(event)) return Flow::Gone;
        if (!StillRunning(c, generation)) return Flow::Changed;
    }
    return Flow::Same;
}

// Fires the events in the range after from, up to and including to, so consecutive steps neither
// repeat nor skip one. For a looping state moving from 0.8 to 1.3, an event at 0.9 fires in pass 0
// and one at 0.1 fires as 1.1 in pass 1.
Animator::Flow Animator::FireEvents(const AnimatorController& c, const AnimatorState& state,
                                    double from, double to) {
    if (state.events.empty() || to <= from) return Flow::Same;
    const std::uint64_t generation = generation_;
    const double lastPass = state.loop ? std::floor(to) : 0.0;
    // A step from 0 to 200.5 starts at pass 136 instead of 0, which bounds the work after a very
    // long frame.
    double pass = std::max(std::floor(from), lastPass - kMaxEventPasses);
    for (; pass <= lastPass; pass += 1.0) {
        for (std::size_t i = 0; i < state.events.size(); ++i) {
            const double at = pass + state.events[i].time;
            if (at <= from || at > to) continue;
            AnimationEvent event = state.events[i];
            normalizedTime_ = at;  // a hook reading the time sees its own moment
            if (!Dispatch(event)) return Flow::Gone;
            if (!StillRunning(c, generation)) return Flow::Changed;
        }
    }
    return Flow::Same;
}

// Time is counted in passes of the state: 1.0 is the end of the first, and a looping state keeps
// growing beyond it. On return, seconds holds what is left for a following state, or 0.
Animator::Flow Animator::MoveTime(const AnimatorController& c, double& seconds) {
    const AnimatorState& state = c.State(state_);
    const double rate = state.speed;
    // The state stands still and uses up the time. A loop without length has no pass to measure
    // and would otherwise divide by zero.
    if (rate <= 0.0 || (state.loop && state.length <= 0.0)) {
        seconds = 0.0;
        return Flow::Same;
    }
    const double from = normalizedTime_;
    const double to = state.length > 0.0 ? from + seconds * rate / state.length : 1.0;
    if (state.loop || to < 1.0) {
        seconds = 0.0;
        const Flow f = FireEvents(c, state, from, to);
        // Written only if nothing changed, because a hook that played another state has already
        // reset the time to 0.
        if (f == Flow::Same) normalizedTime_ = to;
        return f;
    }
    // The pass ends within this step.
    const double leftover = state.length > 0.0 ? (to - 1.0) * state.length / rate : seconds;
    seconds = 0.0;
    // A finished state that stays at 1.0 comes here with from equal to 1.0, so its events do not
    // fire again.
    if (const Flow f = FireEvents(c, state, from, 1.0); f != Flow::Same) return f;
    normalizedTime_ = 1.0;
    if (state.next.empty()) return Flow::Same;
    const int next = c.StateIndex(state.next);
    if (next < 0) {
        WarnOnce("state:" + state.next,
                 "state '" + state.name + "' is followed by unknown state '" + state.next + "'");
        return Flow::Same;
    }
    Enter(next);
    seconds = leftover;
    return Flow::Changed;
}

bool Animator::ConditionHolds(const AnimatorController& c, const AnimatorCondition& cond) {
    int index = ParameterOf(c, cond.parameter);
    // An unknown parameter fails the condition in every mode, IsFalse included.
    if (index < 0) {
        WarnOnce("param:" + cond.parameter,
                 "a transition tests unknown parameter '" + cond.parameter + "'");
        return false;
    }
    const ParameterType type = c.parameters()[static_cast<std::size_t>(index)].type;
    const Value v = ValueOf(index);
    // All types are compared as a double, with bools and triggers as 1 or 0, so IsTrue on an Int
    // or Float means non-zero.
    double x = 0.0;
    switch (type) {
        case ParameterType::Bool:
        case ParameterType::Trigger:
            x = v.b ? 1.0 : 0.0;
            break;
        case ParameterType::Int:
            x = v.i;
            break;
        case ParameterType::Float:
            x = v.f;
            break;
    }
    const double t = cond.threshold;
    switch (cond.mode) {
        case ConditionMode::IsTrue:
            return x != 0.0;
        case ConditionMode::IsFalse:
            return x == 0.0;
        case ConditionMode::Greater:
            return x > t;
        case ConditionMode::Less:
            return x < t;
        case ConditionMode::Equals:
            return x == t;
        case ConditionMode::NotEquals:
            return x != t;
    }
    return false;
}

void Animator::CheckTransitions(const AnimatorController& c) {
    if (state_ < 0) return;
    const std::string& current = c.State(state_).name;
    // The first round takes transitions with an empty from, which apply in any state, and the
    // second those of the current state. Within a round the controller's order decides, and at
    // most one transition is taken per call.
    for (int fromAny = 1; fromAny >= 0; --fromAny) {
        for (const AnimatorTransition& t : c.transitions()) {
            if (t.from.empty() != (fromAny == 1)) continue;
            if (!fromAny && t.from != current) continue;
            const int to = StateOf(c, t.to);
            if (to < 0) {
                WarnOnce("state:" + t.to, "a transition leads to unknown state '" + t.to + "'");
                continue;
            }
            // Without this, an any-state transition would restart its own target each frame for as
            // long as its conditions held.
            if (fromAny && to == state_ && !t.canTransitionToSelf) continue;
            // Looping time does not wrap, so an exit time of 0.75 holds a transition back during
            // the first pass only; at 1.2 it no longer does.
            if (t.exitTime && normalizedTime_ < *t.exitTime) continue;
            bool holds = true;
            for (const AnimatorCondition& cond : t.conditions)
                if (!ConditionHolds(c, cond)) {
                    holds = false;
                    break;
                }
            if (!holds) continue;
            // Triggers are used up only after every condition has held. Clearing them while
            // testing would lose a trigger whenever a later condition failed. The index is valid
            // here, since an unknown parameter would have failed above.
            for (const AnimatorCondition& cond : t.conditions) {
                int p = ParameterOf(c, cond.parameter);
                if (c.parameters()[static_cast<std::size_t>(p)].type == ParameterType::Trigger)
                    ValueAt(p).b = false;
            }
            Enter(to);
            return;
        }
    }
}

void Animator::Advance(double seconds) {
    // advancing_ turns away a hook that calls Advance on the same animator while its step is
    // running.
    if (advancing_ || !controller_ || !isActiveAndEnabled() || gameObject().IsDestroyed()) return;
    advancing_ = true;
    // A hook may replace controller_; this share keeps the old one, and the references into it,
    // valid until the step ends.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const AnimatorController& c = *keep;
    // Covers a controller that had no default state when it was set and received one later.
    if (state_ < 0 && c.defaultState() >= 0) Enter(c.defaultState());

    // Negative time or speed counts as 0, so nothing plays backwards. A paused animator still runs
    // pending enter hooks and tests its transitions.
    double remaining = std::max(0.0, seconds) * std::max(0.0, speed);
    int entries = 0;
    bool transitionsChecked = false;
    while (controller_ == keep && isActiveAndEnabled() && !gameObject().IsDestroyed() &&
           state_ >= 0) {
        if (enterPending_) {
            // The 17th entry is not run: enterPending_ stays set and the next step takes it up.
            // States without length that follow each other in a ring end here.
            if (++entries > kMaxEntriesPerStep) {
                WarnOnce("entries", "more than " + std::to_string(kMaxEntriesPerStep) +
                                        " states entered in one step; the rest waits");
                break;
            }
            const Flow f = RunPendingEnter(c);
            // Returns without resetting advancing_, because the object holding it no longer
            // exists.
            if (f == Flow::Gone) return;
            // A state played from a hook starts at 0 and moves from the next step on.
            if (f == Flow::Changed) remaining = 0.0;
            continue;
        }
        if (remaining > 0.0) {
            const Flow f = MoveTime(c, remaining);
            if (f == Flow::Gone) return;
            // Loops back so that the following state's enter hooks run before it uses the leftover
            // time.
            if (f == Flow::Changed) continue;
        }
        // Transitions are tested once per step. A state chosen by them still gets its enter hooks
        // on the next turn of the loop, which then ends here, so a chain of transitions advances
        // by one state per frame.
        if (transitionsChecked) break;
        transitionsChecked = true;
        CheckTransitions(c);
    }
    advancing_ = false;
}

}  // namespace eng
