#pragma once
// Makes a button breathe: from the start its scale goes to 1.06 and back, 0.5 s each way, for
// ever.
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace tapjump {

class PlayButtonTween : public eng::Component<PlayButtonTween> {
  public:
    void Start() override;

    eng::TweenHandle tween;
};

}  // namespace tapjump
