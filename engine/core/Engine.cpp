#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// Live engines in creation order; the last one is the current engine.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
// A long hitch is not replayed as dozens of fixed steps.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
}  // namespace

Engine* Engine::Current() {
    return LiveEngines().empty() ? nullptr : LiveEngines().back();
}

Engine::Engine() : scheduler_(std::make_unique<Scheduler>(time_)) {
    LiveEngines().push_back(this);
    scene_ = std::make_unique<Scene>(*this);
    // The wall clock keeps going while the game is paused without focus.
    wallClock_.Follow(&time_.realtimeSinceStartup);
}

Engine::~Engine() {
    // Objects go first: their OnDisable/OnDestroy may still use services.
    scene_->ClearAll();
    scheduler_->StopEverything();
    scene_.reset();
    while (!subsystems_.empty())
        subsystems_.pop_back();
    byType_.clear();
    std::erase(LiveEngines(), this);
}

template <class F>
void Engine::ForEachSubsystem(const char* phase, F&& f) {
    // By index: a service may add another one while it runs.
    for (std::size_t i = 0; i < subsystems_.size(); ++i) {
        Subsystem& s = *subsystems_[i];
        // The description is made only for a log line (every service runs in every phase).
        RunGuarded([] { return std::string("engine"); }, phase, [&] { f(s); });
    }
}

void Engine::Step(double realSeconds) {
    if (shutDown_) return;
    if (!focus_) {
        // Like a phone app in the background: nothing is simulated. Only the real clock (and the
        // wall clock that follows it) moves on, and the services that bring the focus back run.
        time_.realtimeSinceStartup += realSeconds;
        ForEachSubsystem("PausedFrame", [&](Subsystem& s) { s.PausedFrame(*this); });
        return;
    }
    time_.frameCount++;
    time_.unscaledDeltaTime = realSeconds;
    time_.unscaledTime += realSeconds;
    time_.realtimeSinceStartup += realSeconds;
    time_.frameDeltaTime =
        std::min(realSeconds, kMaximumDeltaTime) * std::max(0.0, time_.timeScale);
    time_.time += time_.frameDeltaTime;
    scene_->TickDelayedDestroys(time_.time);

    ForEachSubsystem("BeginFrame", [&](Subsystem& s) { s.BeginFrame(*this); });
    StartPending();
    RunFixedSteps();
    RunFrameHook(kUpdateHook);
    ForEachSubsystem("AfterUpdate", [&](Subsystem& s) { s.AfterUpdate(*this); });
    invoker_.RunDue();
    scheduler_->ResumeFrame();
    RunFrameHook(kLateUpdateHook);
    ForEachSubsystem("LateFrame", [&](Subsystem& s) { s.LateFrame(*this); });
    scene_->ProcessDestroyed();
    if (auto due = scenes_.TakeDueLoad()) DoLoad(*due);
    ForEachSubsystem("EndFrame", [&](Subsystem& s) { s.EndFrame(*this); });
}

void Engine::RunFrameHook(FrameHook hook) {
    scene_->frameLists().ForEach(hook, [hook](Behaviour* b) {
        // Listed means active and enabled: the lists follow every change of either at once, so
        // the component's object need not be looked at.
        if (!b->started_ || !b->listed_) return;
        switch (hook) {
            case kUpdateHook:
                RunHook(*b, "Update", [&] { b->Update(); });
                break;
            case kLateUpdateHook:
                RunHook(*b, "LateUpdate", [&] { b->LateUpdate(); });
                break;
            case kFixedUpdateHook:
                RunHook(*b, "FixedUpdate", [&] { b->FixedUpdate(); });
                break;
        }
    });
}

void Engine::StartPending() {
    scene_->RunPendingStarts();
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.frameDeltaTime;
    const double dt = Time::kFixedDeltaTime;
    while (fixedAccumulator_ + 1e-9 >= dt) {
        fixedAccumulator_ -= dt;
        time_.inFixedStep = true;
        time_.fixedStepCount++;
        time_.fixedTime += dt;
        ForEachSubsystem("FixedStep", [&](Subsystem& s) { s.FixedStep(*this, dt); });
        RunFrameHook(kFixedUpdateHook);
        scheduler_->ResumeFixed();
        time_.inFixedStep = false;
    }
}

void Engine::LoadSceneNow(int number) {
    DoLoad(number);
}

void Engine::DoLoad(int number) {
    const SceneManager::Builder* builder = scenes_.BuilderFor(number);
    if (!builder) {
        LogError("scene " + std::to_string(number) + " does not exist");
        return;
    }
    scene_->ClearForLoad();
    scenes_.SetActive(number);
    time_.levelLoadTime = time_.time;
    scene_->BeginBuild();
    RunGuarded("scene " + std::to_string(number), "build", [&] { (*builder)(*scene_); });
    scene_->EndBuild();
    ForEachSubsystem("SceneLoaded", [&](Subsystem& s) { s.SceneLoaded(*this, number); });
}

void Engine::SetFocus(bool hasFocus) {
    focus_ = hasFocus;
    ForEachActiveBehaviour([hasFocus](Behaviour* b) {
        RunHook(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); });
    });
}

void Engine::ListByType(const std::type_info& kind, Subsystem* s) {
    for (auto& [k, listed] : byType_)
        if (*k == kind) {
            listed = s;
            return;
        }
    byType_.emplace_back(&kind, s);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    ForEachActiveBehaviour(
        [](Behaviour* b) { RunHook(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); });
    scene_->ClearAll();
    ForEachSubsystem("Shutdown", [&](Subsystem& s) { s.Shutdown(*this); });
    shutDown_ = true;
}

}  // namespace eng
