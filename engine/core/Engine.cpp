#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
// A long hitch is not replayed as dozens of fixed steps.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
}  // namespace

Engine* Engine::Current() { return g_current; }

Engine::Engine() : scheduler_(std::make_unique<Scheduler>(time_)) {
    previous_ = g_current;
    g_current = this;
    scene_ = std::make_unique<Scene>(*this);
    wallClock_.Follow(&time_.unscaledTime);
}

Engine::~Engine() {
    // Objects go first: their OnDisable/OnDestroy may still use services.
    scene_->ClearAll();
    scheduler_->StopEverything();
    scene_.reset();
    while (!subsystems_.empty()) subsystems_.pop_back();
    byType_.clear();
    if (g_current == this) g_current = previous_;
}

template <class F>
void Engine::ForEachActiveBehaviour(F&& f) {
    const auto& list = scene_->behaviours();
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b->isActiveAndEnabled()) f(b);
    }
}

void Engine::Step(double realSeconds) {
    if (shutDown_) return;
    time_.frameCount++;
    time_.unscaledDeltaTime = realSeconds;
    time_.unscaledTime += realSeconds;
    time_.realtimeSinceStartup += realSeconds;
    time_.frameDeltaTime = std::min(realSeconds, kMaximumDeltaTime) * std::max(0.0, time_.timeScale);
    time_.time += time_.frameDeltaTime;
    scene_->TickDelayedDestroys(time_.time);

    for (auto& s : subsystems_) RunGuarded("engine", "BeginFrame", [&] { s->BeginFrame(*this); });
    StartPending();
    RunFixedSteps();
    ForEachActiveBehaviour([](Behaviour* b) {
        if (b->started_) RunGuarded(b->DescribeForLog(), "Update", [&] { b->Update(); });
    });
    for (auto& s : subsystems_) RunGuarded("engine", "AfterUpdate", [&] { s->AfterUpdate(*this); });
    invoker_.RunDue();
    scheduler_->ResumeFrame();
    ForEachActiveBehaviour([](Behaviour* b) {
        if (b->started_) RunGuarded(b->DescribeForLog(), "LateUpdate", [&] { b->LateUpdate(); });
    });
    for (auto& s : subsystems_) RunGuarded("engine", "LateFrame", [&] { s->LateFrame(*this); });
    scene_->ProcessDestroyed();
    if (auto due = scenes_.TakeDueLoad()) DoLoad(*due);
    for (auto& s : subsystems_) RunGuarded("engine", "EndFrame", [&] { s->EndFrame(*this); });
}

void Engine::StartPending() {
    const auto& list = scene_->behaviours();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            RunGuarded(b->DescribeForLog(), "Start", [&] { b->Start(); });
        }
    }
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.frameDeltaTime;
    const double dt = Time::kFixedDeltaTime;
    while (fixedAccumulator_ + 1e-9 >= dt) {
        fixedAccumulator_ -= dt;
        time_.inFixedStep = true;
        time_.fixedStepCount++;
        time_.fixedTime += dt;
        for (auto& s : subsystems_) RunGuarded("engine", "FixedStep", [&] { s->FixedStep(*this, dt); });
        ForEachActiveBehaviour([](Behaviour* b) {
            if (b->started_) RunGuarded(b->DescribeForLog(), "FixedUpdate", [&] { b->FixedUpdate(); });
        });
        scheduler_->ResumeFixed();
        time_.inFixedStep = false;
    }
}

void Engine::LoadSceneNow(int number) { DoLoad(number); }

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
    for (auto& s : subsystems_)
        RunGuarded("engine", "SceneLoaded", [&] { s->SceneLoaded(*this, number); });
}

void Engine::SetFocus(bool hasFocus) {
    focus_ = hasFocus;
    ForEachActiveBehaviour([hasFocus](Behaviour* b) {
        RunGuarded(b->DescribeForLog(), "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); });
    });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    ForEachActiveBehaviour([](Behaviour* b) {
        RunGuarded(b->DescribeForLog(), "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    });
    scene_->ClearAll();
    for (auto& s : subsystems_) RunGuarded("engine", "Shutdown", [&] { s->Shutdown(*this); });
    shutDown_ = true;
}

}  // namespace eng
