#pragma once
// On the player's car: what it drives into. A "+1" marker scores (and speeds the traffic and, at
// 11, 21 and 31 points, the road); an oncoming car ("protivnik") ends the game; a coin
// ("novac") is picked up. Each marker and coin pays once.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace cardodge {

class dodaj : public eng::Component<dodaj> {
  public:
    eng::ClipPtr pointSound;
    eng::ClipPtr coinSound;
    eng::ObjectRef pointEffect;  // template of the sparkle shown where a point or coin is taken
    eng::ObjectRef coinEffect;
    eng::ObjectRef effects;  // where the sparkles are placed

    void OnTriggerEnter2D(const eng::Collision& collision) override;

  private:
    void Score(eng::GameObject& marker);
    void TakeCoin(eng::GameObject& coin);
    void ShowEffect(const eng::ObjectRef& effect, const glm::vec3& at);
    void PlaySound(const eng::ClipPtr& clip);
};

}  // namespace cardodge
