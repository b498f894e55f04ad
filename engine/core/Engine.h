#pragma once
// The runtime: owns the scene, time, sequences, delayed calls, scenes by number and services,
// and runs one frame at a time (the order is documented in Behaviour.h).
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Invoker.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace eng {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running: the most recently created one that still exists.
    static Engine* Current();

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    Scheduler& sequences() { return *scheduler_; }
    Invoker& invoker() { return invoker_; }
    SceneManager& scenes() { return scenes_; }
    WallClock& wallClock() { return wallClock_; }

    // Services, found by type. The engine owns them; they run in the order added. A second
    // service of a type takes the first one's place in lookups.
    template <class T, class... Args>
    T& AddSubsystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        ListByType(typeid(T), s.get());
        subsystems_.push_back(std::move(s));
        return ref;
    }
    // Asked every frame by many components: a short list compared by the type's address first
    // (one executable has one type_info per type), by the type itself only when that misses.
    template <class T>
    T* GetSubsystem() const {
        const std::type_info* kind = &typeid(T);
        for (const auto& [k, s] : byType_)
            if (k == kind) return static_cast<T*>(s);
        for (const auto& [k, s] : byType_)
            if (*k == *kind) return static_cast<T*>(s);
        return nullptr;
    }

    // Runs one frame of `realSeconds` of unscaled time. Without focus nothing is simulated: no
    // game time passes, no hook, sequence or service runs except Subsystem::PausedFrame, and
    // only realtimeSinceStartup (which the wall clock follows) advances.
    void Step(double realSeconds);
    // Loads a scene now, outside the frame (the first scene of a run).
    void LoadSceneNow(int number);

    // Application focus: every active, enabled component hears OnApplicationFocus.
    void SetFocus(bool hasFocus);
    bool hasFocus() const { return focus_; }
    // Leaving the game: OnApplicationQuit on every component, then the objects are removed
    // (OnDisable, OnDestroy), then the services shut down (so a store still saves what those
    // hooks wrote). Safe to call more than once.
    void Shutdown();
    // Asks the run loop to end after this frame (the game's own quit).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Calls f(Behaviour*) for every component that is active and enabled, in the order the
    // components were added. Components added meanwhile are left for the next pass.
    template <class F>
    void ForEachActiveBehaviour(F&& f) {
        const auto& list = scene_->behaviours();
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n && i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (b->isActiveAndEnabled()) f(b);
        }
    }

  private:
    template <class F>
    void ForEachSubsystem(const char* phase, F&& f);
    // Runs one per-frame hook on the started components that have it (FrameLists.h).
    void RunFrameHook(FrameHook hook);
    void StartPending();
    void RunFixedSteps();
    void DoLoad(int number);

    Time time_;
    std::unique_ptr<Scheduler> scheduler_;
    Invoker invoker_{time_};
    SceneManager scenes_;
    WallClock wallClock_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    // Lists `s` as the service of its type (in place of an earlier one).
    void ListByType(const std::type_info& kind, Subsystem* s);
    std::vector<std::pair<const std::type_info*, Subsystem*>> byType_;
    double fixedAccumulator_ = 0.0;
    bool focus_ = true;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace eng
