#pragma once
// Shared pieces of the core tests: a journal of hook calls, a component that writes every hook
// into it, and a fixture that owns an engine stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace coretest {

// What happened, in order, across the components of one test.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line ? 1 : 0;
        return n;
    }
    void Clear() { lines.clear(); }
};

// Writes "<label>.<Hook>" for every lifecycle hook. Per-frame hooks can be left out.
class Recorder : public eng::Component<Recorder> {
  public:
    Recorder(Journal* journal, std::string label, bool framesToo = true)
        : journal_(journal), label_(std::move(label)), framesToo_(framesToo) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (framesToo_) Note("Update");
    }
    void FixedUpdate() override {
        if (framesToo_) Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (framesToo_) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override {
        Note(hasFocus ? "FocusGained" : "FocusLost");
    }
    void OnApplicationQuit() override { Note("Quit"); }

    const std::string& label() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }

  private:
    void Note(const char* hook) { journal_->Add(label_ + "." + hook); }
    Journal* journal_;
    std::string label_;
    bool framesToo_;
};

// An engine stepped in frames of `kFrame` seconds.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 0.02;
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }
    eng::GameObject& Make(const std::string& name, eng::GameObject* parent = nullptr) {
        return engine.scene().CreateObject(name, parent);
    }

    Journal journal;  // outlives the engine: components write into it while being destroyed
    eng::Engine engine;
    eng::Scene& scene = engine.scene();
};

}  // namespace coretest
