#pragma once
// The tweening service: changes scales, positions, opacities and any float over time, with
// easing, loops and delays. Tweens move once per frame after the Update step, on scaled time
// unless asked otherwise. A tween made on an object ends, silently, when that object is
// destroyed.
//   engine.AddSubsystem<eng::Tweens>();                      // once
//   auto* tweens = engine().GetSubsystem<eng::Tweens>();     // from a component
//   tweens->FadeTo(logo, 1.0f, 1.0);
//   tweens->PunchScale(ball, {0.06f, 0.06f, 0.0f}, 1.7).SetEase(eng::Ease::Linear);
//
// A tween's first step is the frame it was made in (when made before the service's turn) and
// starts from the value read then; OnComplete runs after the end value has been applied.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Subsystem.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Fadable;

enum class MoveSpace { World, Local };

class Tweens : public Subsystem {
  public:
    Tweens() = default;
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    void AfterUpdate(Engine& engine) override;
    void Shutdown(Engine& engine) override;

    // The object's local scale to `target`.
    TweenHandle ScaleTo(GameObject& object, glm::vec3 target, double duration);
    // Shakes the local scale (or local position) by up to `punch` and settles back on the start.
    TweenHandle PunchScale(GameObject& object, glm::vec3 punch, double duration, int vibrato = 10,
                           float elasticity = 1.0f);
    TweenHandle PunchPosition(GameObject& object, glm::vec3 punch, double duration,
                              int vibrato = 10, float elasticity = 1.0f);
    // The object's world (or local) position to `target`.
    TweenHandle MoveTo(GameObject& object, glm::vec3 target, double duration,
                       MoveSpace space = MoveSpace::World);
    // The opacity of the object's Fadable component; none is logged and gives an empty handle.
    TweenHandle FadeTo(GameObject& object, float alpha, double duration);
    // The opacity of any Fadable; one that is a component ends with its object.
    TweenHandle FadeTo(Fadable& target, float alpha, double duration);
    // Any float through a getter and a setter; use SetLink to tie it to an object.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float target,
                   double duration);

    void Kill(TweenHandle handle, bool complete = false);
    // Kills every tween linked to the object; returns how many.
    int KillAll(const GameObject& object, bool complete = false);
    void KillAll();
    bool IsTweening(const GameObject& object) const;
    std::size_t activeCount() const;

  private:
    friend class TweenHandle;
    struct Entry {
        std::uint64_t id = 0;
        std::unique_ptr<TweenDriver> driver;
        ObjectRef link;
        bool linked = false;
        double duration = 0.0;
        double delayLeft = 0.0;
        double elapsed = 0.0;
        Ease ease = Ease::OutQuad;
        int loops = 1;  // -1: for ever
        LoopType loopType = LoopType::Restart;
        bool unscaled = false;
        bool started = false;
        bool killed = false;
        std::function<void()> onComplete;
    };

    TweenHandle Add(std::unique_ptr<TweenDriver> driver, double duration, GameObject* link);
    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    void Step(Entry& e, double seconds);
    void Finish(Entry& e, bool callComplete);
    float EndShare(const Entry& e) const;
    bool LinkLost(const Entry& e) const;
    void Collect();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::uint64_t, Entry*> byId_;
    std::uint64_t nextId_ = 1;
    int busy_ = 0;  // while stepping or finishing, killed entries stay until Collect
};

}  // namespace eng
