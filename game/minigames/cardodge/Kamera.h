#pragma once
// On the main camera: the game is played upright, and the camera keeps the portrait shape
// `width` / `height` whatever the window.
#include "engine/core/Behaviour.h"

namespace cardodge {

class Kamera : public eng::Component<Kamera> {
  public:
    float width = 9.0f;
    float height = 16.0f;

    void Start() override;
};

}  // namespace cardodge
