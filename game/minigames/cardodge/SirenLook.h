#pragma once
// The roof lamps of the player's car blink red and blue in turn, following the car's animator
// (`kola`): its state "Red" lights the red lamp, "Blue" the blue one. With the animator off the
// lamps stay as they are.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class AnimatorController;
}

namespace cardodge {

class SirenLook : public eng::Component<SirenLook> {
  public:
    eng::ObjectRef red;
    eng::ObjectRef blue;

    void LateUpdate() override;
};

// The car's animator controller: "Red" and "Blue", 0.3 s each, round and round.
std::shared_ptr<const eng::AnimatorController> SirenController();

}  // namespace cardodge
