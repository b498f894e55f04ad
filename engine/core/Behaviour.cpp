/*
 * Implements what components share: reaching the scene and engine through the owning object,
 * switching on and off, and calling operations and sequences by name. Names are looked up in two
 * per-component maps filled by Expose and ExposeSequence, where an entry can hold a form without
 * an argument, one with, or both. Running sequences and delayed calls are not kept here but handed
 * to the engine's sequences() and invoker(), with this component as their owner.
 */
#include "engine/core/Behaviour.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

// Copies only the enabled switch and the name tables. The owner, the lifecycle flags and the
// serial keep their defaults, so a clone starts detached and not yet awoken. The copied functions
// take the component as a parameter, so they act on the clone and not on the source.
Behaviour::Behaviour(const Behaviour& other)
    : enabled_(other.enabled_), ops_(other.ops_), seqs_(other.seqs_) {}

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const {
    return object_->transform;
}
Scene& Behaviour::scene() const {
    return object_->scene();
}
Engine& Behaviour::engine() const {
    return object_->scene().engine();
}
const Time& Behaviour::time() const {
    return engine().time();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The scene hears of the change even when the hooks below are held back, for instance because
    // the object is inactive or Awake has not run.
    if (object_) object_->scene().ComponentStateChanged(*this);
    if (value && object_) object_->scene().MarkStartsDue();
    if (!object_ || destroyed_ || !awoken_ || !object_->activeInHierarchy()) return;
    if (value && !enabledCalled_) {
        // The flag is set before the hook runs, so an OnEnable that calls SetEnabled(false) finds
        // it set and gets its OnDisable at once. It also keeps the two hooks strictly paired.
        enabledCalled_ = true;
        RunHook(*this, "OnEnable", [&] { OnEnable(); });
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        RunHook(*this, "OnDisable", [&] { OnDisable(); });
    }
}

bool Behaviour::HasOperation(const std::string& name) const {
    auto it = ops_.find(name);
    // Either form counts, because both CallOperation overloads fall back to the other one.
    return it != ops_.end() && (it->second.plain || it->second.withArg);
}

bool Behaviour::HasOperationWithArgument(const std::string& name) const {
    auto it = ops_.find(name);
    return it != ops_.end() && it->second.withArg;
}

bool Behaviour::CallOperation(const std::string& name) {
    auto it = ops_.find(name);
    if (it == ops_.end()) return false;
    // The plain form wins here; an operation that only takes an argument gets an empty string.
    if (it->second.plain)
        it->second.plain(*this);
    else if (it->second.withArg)
        it->second.withArg(*this, std::string());
    else
        return false;
    return true;
}

bool Behaviour::CallOperation(const std::string& name, const std::string& argument) {
    auto it = ops_.find(name);
    if (it == ops_.end()) return false;
    // The reverse preference: with only a plain form, the operation still runs and the argument is
    // dropped.
    if (it->second.withArg)
        it->second.withArg(*this, argument);
    else if (it->second.plain)
        it->second.plain(*this);
    else
        return false;
    return true;
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
    return StartSequence("", std::move(sequence));
}

SequenceHandle Behaviour::StartSequence(const std::string& name, Sequence sequence) {
    // object_ is tested first because the later checks and engine() go through it. A refused start
    // returns a default handle.
    if (!object_ || destroyed_ || !object_->activeInHierarchy()) {
        LogWarning("sequence " + (name.empty() ? std::string("<unnamed>") : "'" + name + "'") +
                   " not started: " + DescribeForLog() + " is inactive");
        return {};
    }
    return engine().sequences().Start(this, name, std::move(sequence));
}

SequenceHandle Behaviour::StartSequence(const std::string& name) {
    auto it = seqs_.find(name);
    if (it == seqs_.end() || !(it->second.plain || it->second.withArg)) {
        LogWarning("no sequence named '" + name + "' on " + DescribeForLog());
        return {};
    }
    // The factory is called before the other overload checks for an inactive object, so it runs
    // even when the sequence is then refused.
    return StartSequence(name, it->second.plain ? it->second.plain(*this)
                                                : it->second.withArg(*this, std::string()));
}

SequenceHandle Behaviour::StartSequence(const std::string& name, const std::string& argument) {
    auto it = seqs_.find(name);
    if (it == seqs_.end() || !(it->second.plain || it->second.withArg)) {
        LogWarning("no sequence named '" + name + "' on " + DescribeForLog());
        return {};
    }
    return StartSequence(
        name, it->second.withArg ? it->second.withArg(*this, argument) : it->second.plain(*this));
}

void Behaviour::StopSequence(SequenceHandle handle) {
    // Without an owner there is no engine to reach, so stopping is a no-op on a detached
    // component.
    if (object_) engine().sequences().Stop(handle);
}
void Behaviour::StopSequence(const std::string& name) {
    if (object_) engine().sequences().StopByName(this, name);
}
void Behaviour::StopAllSequences() {
    if (object_) engine().sequences().StopAll(this);
}
bool Behaviour::IsSequenceRunning(SequenceHandle handle) const {
    return object_ && engine().sequences().IsRunning(handle);
}

void Behaviour::Invoke(const std::string& name, double delay) {
    // A rate of 0.0 is what sets a single call apart from InvokeRepeating. The component must
    // already be attached, as engine() goes through object_.
    engine().invoker().Invoke(this, name, delay, 0.0);
}
void Behaviour::InvokeRepeating(const std::string& name, double delay, double rate) {
    engine().invoker().Invoke(this, name, delay, rate);
}
void Behaviour::CancelInvoke() {
    engine().invoker().Cancel(this);
}
void Behaviour::CancelInvoke(const std::string& name) {
    engine().invoker().Cancel(this, name);
}
bool Behaviour::IsInvoking(const std::string& name) const {
    return engine().invoker().IsInvoking(this, name);
}

std::string Behaviour::TypeName() const {
    // typeid on the object gives the most derived class, not Behaviour.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails. The demangled buffer comes from malloc, so
    // it is copied and then freed; freeing null is harmless.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

std::string Behaviour::DescribeForLog() const {
    return TypeName() + " on '" + (object_ ? object_->name : std::string("?")) + "'";
}

}  // namespace eng
