#pragma once
// The headless test harness: a fresh engine with an in-memory store and every class-level field
// reset, stepped at fixed frames.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"

namespace eng::testing {

class Harness {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    PrefsStore& store() { return *store_; }
    LogCapture& log() { return log_; }

    void Frames(int n);
    // Steps whole frames until at least `seconds` of game time have passed.
    void Seconds(double seconds);
    // The object with that name, active or not; null when there is none.
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* Get(const std::string& objectName) const {
        GameObject* o = Find(objectName);
        return o ? o->GetComponent<T>() : nullptr;
    }

  private:
    LogCapture log_;
    std::unique_ptr<Engine> engine_;
    PrefsStore* store_ = nullptr;
};

}  // namespace eng::testing
