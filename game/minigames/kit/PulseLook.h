#pragma once
// Draws an animator's short reaction states on its object: "Correct" pulses it bigger, "Wrong"
// shakes it sideways, "Hide" shrinks it away; any other state is the rest look. Works on a
// world object (its scale and position) and on an interface text (its font size).
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Behaviour.h"

namespace eng {
class AnimatorController;
}

namespace minigame {

class PulseLook : public eng::Component<PulseLook> {
  public:
    void Awake() override;
    void LateUpdate() override;

  private:
    glm::vec3 restScale_{1.0f};
    glm::vec3 restPosition_{0.0f};
    float restFont_ = 0.0f;
};

// The animator controller of such reactions: states "Idle" (looping), "Correct", "Wrong" and
// "Hide" (which stays hidden until "Correct"), entered by the triggers of the same names.
std::shared_ptr<const eng::AnimatorController> ReactionController();

}  // namespace minigame
