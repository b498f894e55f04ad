#pragma once
// The base of every component.
//
// Lifecycle, the same for every component (tests pin this order):
//   created   -> Awake()       once, when its object is first active in the hierarchy
//                              (objects built by a scene builder: after the builder returns)
//   enabled   -> OnEnable()    after Awake, and each time it is enabled again
//   started   -> Start()       once, at the beginning of the first frame in which it is enabled,
//                              before that frame's fixed steps and its Update
//   per frame -> FixedUpdate() per fixed step (0.02 s of scaled time), Update(), LateUpdate()
//   disabled  -> OnDisable()   when it or its object stops being active and enabled
//   destroyed -> OnDestroy()   at the end of the frame in which it was destroyed (after OnDisable)
// Further hooks: OnApplicationFocus(bool), OnApplicationQuit(), pointer press/drag/release on its
// object's collider, trigger and collision enter/exit (3D and 2D) delivered after the physics step.
//
// One frame, in this order:
//   1. platform events (input, focus, host answers delivered as scene messages)
//   2. Start() of components not started yet
//   3. fixed steps due: physics step, then trigger/collision hooks, then FixedUpdate(), then the
//      sequences waiting for a fixed step
//   4. Update()
//   5. services after the update (tweens, animation)
//   6. delayed calls due, then the sequences whose wait is over
//   7. LateUpdate(), then services of the late phase (audio mixing)
//   8. objects destroyed this frame are removed
//   9. a scene load requested this frame happens
//  10. drawing
// An exception thrown by a hook or a sequence step is caught, logged, and ends that step only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Collision.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Guarded.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"

namespace eng {

class Engine;
class GameObject;
class Scene;
class Transform;
struct Time;

class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&);
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // Which of Update, LateUpdate and FixedUpdate this component overrides (FrameHooks.h); the
    // frame loop calls only those. Every hook, the safe answer, unless the kind says otherwise.
    virtual unsigned FrameHooks() const { return kAllFrameHooks; }
    virtual void OnApplicationQuit() {}

    // Pointer on this object's collider: press, then a drag every frame while held, then release
    // (also when the pointer has left the collider).
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    // Physics, 3D and 2D.
    virtual void OnTriggerEnter(const Collision&) {}
    virtual void OnTriggerExit(const Collision&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(const Collision&) {}
    virtual void OnTriggerExit2D(const Collision&) {}
    virtual void OnCollisionEnter2D(const Collision&) {}
    virtual void OnCollisionExit2D(const Collision&) {}

    // Operations callable by name (scene messages, buttons, delayed calls).
    bool HasOperation(const std::string& name) const;
    bool HasOperationWithArgument(const std::string& name) const;
    // Calls the operation; returns false when this component has no such operation.
    bool CallOperation(const std::string& name);
    bool CallOperation(const std::string& name, const std::string& argument);

    // Timed sequences.
    SequenceHandle StartSequence(Sequence sequence);
    SequenceHandle StartSequence(const std::string& name, Sequence sequence);
    // Starts a sequence exposed with ExposeSequence; an unknown name is logged and does nothing.
    SequenceHandle StartSequence(const std::string& name);
    SequenceHandle StartSequence(const std::string& name, const std::string& argument);
    void StopSequence(SequenceHandle handle);
    void StopSequence(const std::string& name);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceHandle handle) const;

    // Delayed and repeated calls of exposed operations by name. An unknown name does nothing.
    void Invoke(const std::string& name, double delay);
    void InvokeRepeating(const std::string& name, double delay, double rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // Copy of this component for a copied object; null when the type cannot be copied.
    virtual std::unique_ptr<Behaviour> Clone() const = 0;
    // The class name, for logs.
    std::string TypeName() const;
    std::string DescribeForLog() const;

  protected:
    template <class T>
    void Expose(const std::string& name, void (T::*method)()) {
        ops_[name].plain = [method](Behaviour& b) { (static_cast<T&>(b).*method)(); };
    }
    template <class T>
    void Expose(const std::string& name, void (T::*method)(std::string)) {
        ops_[name].withArg = [method](Behaviour& b, const std::string& a) {
            (static_cast<T&>(b).*method)(a);
        };
    }
    template <class T>
    void Expose(const std::string& name, void (T::*method)(const std::string&)) {
        ops_[name].withArg = [method](Behaviour& b, const std::string& a) {
            (static_cast<T&>(b).*method)(a);
        };
    }
    template <class T>
    void ExposeSequence(const std::string& name, Sequence (T::*method)()) {
        seqs_[name].plain = [method](Behaviour& b) { return (static_cast<T&>(b).*method)(); };
    }
    template <class T>
    void ExposeSequence(const std::string& name, Sequence (T::*method)(std::string)) {
        seqs_[name].withArg = [method](Behaviour& b, const std::string& a) {
            return (static_cast<T&>(b).*method)(a);
        };
    }

  private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class FrameLists;

    struct Operation {
        std::function<void(Behaviour&)> plain;
        std::function<void(Behaviour&, const std::string&)> withArg;
    };
    struct SequenceFactory {
        std::function<Sequence(Behaviour&)> plain;
        std::function<Sequence(Behaviour&, const std::string&)> withArg;
    };

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool listed_ = false;       // in the scene's per-frame lists (FrameLists.h)
    unsigned frameHooks_ = 0;   // FrameHooks(), asked once when attached
    std::uint64_t serial_ = 0;  // attach order in the scene, from 1
    std::map<std::string, Operation> ops_;
    std::map<std::string, SequenceFactory> seqs_;
};

// Derive game components from Component<Self>; it supplies Clone() and FrameHooks().
template <class Derived>
class Component : public Behaviour {
  public:
    unsigned FrameHooks() const override {
        // Only Derived itself is known here: a kind derived from it may add hooks of its own.
        return typeid(*this) == typeid(Derived) ? FrameHooksOf<Derived>() : kAllFrameHooks;
    }
    std::unique_ptr<Behaviour> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            return nullptr;
        }
    }
};

// Runs one of a component's hooks behind the exception boundary; the component is described
// only when the hook throws.
template <class F>
bool RunHook(const Behaviour& b, const char* step, F&& f) {
    return RunGuarded([&b] { return b.DescribeForLog(); }, step, std::forward<F>(f));
}

}  // namespace eng
