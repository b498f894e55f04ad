#pragma once
// Small presentation effects, each on its own object, each driven by a curve:
//   curveMove          slides the object in (from a quick offset back to where it was built);
//   curveRotation      swings it about z by the curve's degrees, over and over;
//   curveScale         pulses its scale by the curve, over and over;
//   lerpScaleStamping  starts it big and settles it to its size, like a stamp.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/tween/KeyCurve.h"

namespace tapjump {

class curveMove : public eng::Component<curveMove> {
  public:
    float speed = 1.0f;
    bool QuickSlideOnEnable = true;
    glm::vec3 quickSlideDistance{-200.0f, 0.0f, 0.0f};  // in the object's own axes
    float move_delay_time = 0.0f;
    eng::KeyCurve curve = eng::KeyCurve::Line(0.0f, 1.0f, eng::Ease::InQuad);
    float incrementStep = 0.0f;

    void Start() override;
    void Update() override;

    glm::vec3 target() const { return target_; }

  private:
    glm::vec3 target_{0.0f};
    double delayLeft_ = 0.0;
};

class curveRotation : public eng::Component<curveRotation> {
  public:
    float speed = 1.0f;
    eng::KeyCurve curve{{0.0f, -8.0f}, {0.5f, 8.0f}, {1.0f, -8.0f}};
    float increment = 0.0f;

    void Update() override;
};

class curveScale : public eng::Component<curveScale> {
  public:
    float speed = 1.0f;
    eng::KeyCurve curve{{0.0f, 1.0f}, {0.5f, 1.08f}, {1.0f, 1.0f}};
    float increment = 0.0f;

    void Update() override;
};

class lerpScaleStamping : public eng::Component<lerpScaleStamping> {
  public:
    float ScaleRation = 3.0f;
    float scaleSpeed = 3.0f;
    float increment = 0.0f;

    void Start() override;
    void Update() override;

    glm::vec3 restScale() const { return rest_; }

  private:
    glm::vec3 rest_{1.0f};
};

}  // namespace tapjump
