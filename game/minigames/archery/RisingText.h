#pragma once
// A floating text of the archery game ("+40", "Bonus arrow"): it rises, fades out over two
// seconds and is gone, always facing the camera.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace eng {
class Camera;
}

namespace archery {

class RisingText : public eng::Component<RisingText> {
  public:
    glm::vec3 crds_delta{0.0f, 1.0f, 0.0f};  // rise per second
    float alpha = 1.0f;
    float life_loss = 0.5f;  // alpha lost per second
    eng::Camera* cam = nullptr;
    eng::Color color = eng::Color::White();

    void Start() override;
    void Update() override;
};

}  // namespace archery
