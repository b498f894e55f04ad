/*
 * Builds and tears down a test's engine, resetting the statics before it is made and again once it
 * is gone.
 */
#include "engine/testing/Harness.h"

#include <cmath>

#include "engine/core/StaticReset.h"

namespace eng::testing {

Harness::Harness() {
    StaticReset::ResetAll();
    SetLogToStderr(false);
    engine_ = std::make_unique<Engine>();
    store_ = &engine_->AddSubsystem<PrefsStore>();
}

Harness::~Harness() {
    engine_.reset();
    StaticReset::ResetAll();
    SetLogToStderr(true);
}

void Harness::Frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_->Step(kFrame);
}

void Harness::Seconds(double seconds) {
    // The small tolerance stops a quotient just above 30 from rounding up to 31 frames.
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

GameObject* Harness::Find(const std::string& name) const {
    return engine_->scene().FindIncludingInactive(name);
}

}  // namespace eng::testing
