#pragma once
// A small world for animator tests: an engine with the animation service and one object that
// carries an animator and a component recording the animation events it receives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace animtest {

// Receives animation events by name, the way the pet's sound component does.
class Recorder : public eng::Component<Recorder> {
  public:
    Recorder() {
        Expose("Ping", &Recorder::Ping);
        Expose("Say", &Recorder::Say);
        Expose("Boom", &Recorder::Boom);
    }
    void Ping() {
        Note("Ping");
        if (onPing) onPing();
    }
    void Say(std::string what) { Note("Say:" + what); }
    void Boom() {
        Note("Boom");
        throw std::runtime_error("boom");
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::function<void()> onPing;
    std::shared_ptr<std::vector<std::string>> sink;  // outlives the component when set

  private:
    void Note(const std::string& call) {
        calls.push_back(call);
        if (sink) sink->push_back(call);
    }
};

class AnimTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    eng::Animator& Make(const std::string& name = "Pet") {
        object = &engine.scene().CreateObject(name);
        recorder = &object->AddComponent<Recorder>();
        animator = &object->AddComponent<eng::Animator>(controller);
        return *animator;
    }
    // Steps whole frames of `dt` until `seconds` have passed.
    void Run(double seconds, double dt = kFrame) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            engine.Step(dt);
    }

    eng::Engine engine;
    eng::AnimationSystem& system = engine.AddSubsystem<eng::AnimationSystem>();
    std::shared_ptr<eng::AnimatorController> controller =
        std::make_shared<eng::AnimatorController>("Test");
    eng::GameObject* object = nullptr;
    Recorder* recorder = nullptr;
    eng::Animator* animator = nullptr;
};

}  // namespace animtest
