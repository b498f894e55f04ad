#pragma once
// An arrow of the archery game: once shot it points along its flight; striking the target it
// sticks, scores by the ring it hit, earns a coin and fades; caught by the ground it makes way
// for the next arrow at once.
#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

namespace archery {

// A ring band of the target: a hit whose height c above the target's centre lies strictly
// between `low` and `high` scores `points`. The rings are not centred on the target's origin.
struct RingBand {
    float low;
    float high;
    std::int32_t points;
};

// Innermost first: the first band that holds c gives the points.
inline constexpr std::array<RingBand, 5> kRings = {{
    {-0.53f, 0.34f, 50},
    {-0.76f, 0.6095f, 40},
    {-1.021649f, 0.9470826f, 30},
    {-1.45483f, 1.36906f, 20},
    {-1.48691f, 1.48557f, 10},
}};

class rotateArrow : public eng::Component<rotateArrow> {
  public:
    // The coins of this visit; relayed to the home scene.
    static inline std::int32_t CoinsNumber = 0;

    // Points of a hit c world units above the target's centre (0 outside every ring).
    static std::int32_t RingPoints(float c);

    bool collisionOccurred = false;  // stuck in the target
    eng::ObjectRef arrowHead;        // hidden when it sinks into the target
    eng::ObjectRef risingText;       // the floating-text template
    eng::ObjectRef bow;
    eng::ClipPtr targetHit;
    eng::ClipPtr coinSound;  // the coin of a hit
    eng::ClipPtr missSound;  // caught by the ground
    float alpha = 1.0f;
    float life_loss = 0.5f;  // alpha lost per second once stuck
    eng::Color color = eng::Color::White();

    void setBow(eng::GameObject* bowObject) { bow = bowObject; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    // The points the last target hit scored (-1 before any), for the dump and tests.
    std::int32_t lastPoints = -1;
    float lastHeight = 0.0f;

  private:
    void HitTarget(const eng::Collision& collision);
    void Fade();
    void PlayClip(const eng::ClipPtr& clip);
};

}  // namespace archery
