#pragma once
// A small world for tween tests: an engine with the tween service and one object.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Fadable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

// Stands in for a renderer: a component whose opacity can be faded.
class FakeSprite : public eng::Component<FakeSprite>, public eng::Fadable {
  public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float alpha = 0.0f;
};

class TweenTest : public ::testing::Test {
  protected:
    // Steps whole frames of `dt` until `seconds` have passed (0.25 s frames add up exactly).
    void Run(double seconds, double dt = 0.25) {
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            engine.Step(dt);
    }
    glm::vec3 Scale() const { return object->transform.localScale; }

    eng::Engine engine;
    eng::Tweens& tweens = engine.AddSubsystem<eng::Tweens>();
    eng::GameObject* object = &engine.scene().CreateObject("Ball");
};

inline void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tweentest
