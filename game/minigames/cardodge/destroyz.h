#pragma once
// On a short-lived effect: its object goes 1.5 s after it was made.
#include "engine/core/Behaviour.h"

namespace cardodge {

class destroyz : public eng::Component<destroyz> {
  public:
    static constexpr double kLifetime = 1.5;
    void Start() override;
};

}  // namespace cardodge
