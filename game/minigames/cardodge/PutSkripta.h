#pragma once
// The road: its material's texture slides down at `Speed` (texture lengths per second of game
// time), so the car seems to drive up. The rate rises with the score and is 0 after a crash.
#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace cardodge {

class PutSkripta : public eng::Component<PutSkripta> {
  public:
    static inline float Speed = 0.5f;
    static constexpr float kStartSpeed = 0.5f;

    eng::MaterialPtr road;  // scene value: the road's material

    void Start() override;
    void Update() override;

    // The road rate after a score: above 10 points 0.7, above 20 points 1, above 30 points 1.5;
    // at 10 points or fewer the rate stays as it is.
    static float RateAfterScore(int score, float current);
};

}  // namespace cardodge
