#pragma once
// A group of two bars that open and close the gap between them in mirror image. Sometimes (one
// group in ten) a group moves faster. Three seconds after the ball has entered the group's
// trigger the group stops moving.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/fx/SeededRandom.h"

namespace tapjump {

class barController : public eng::Component<barController> {
  public:
    eng::ObjectRef leftBar;
    eng::ObjectRef rightBar;
    float speed = 2.0f;            // radians of the swing per second
    float distanceDivider = 1.6f;  // the swing reaches 1 / distanceDivider either way
    float Right_originalXPosition = 0.0f;
    float Left_originalXPosition = 0.0f;

    // The draws of successive groups (seeded, so a session replays the same).
    static inline std::uint64_t seed = 18;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(const eng::Collision& collision) override;

    // The group still moves (false once stopped after the ball has passed).
    bool moving() const { return enabled(); }
    // How far each bar is from its starting x now (towards the gap is positive).
    float Swing() const;

  private:
    eng::Sequence StopLater();
    bool stopping_ = false;
};

}  // namespace tapjump
