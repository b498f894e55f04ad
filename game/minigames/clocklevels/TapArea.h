#pragma once
// The play field's tap: a press anywhere on the field (not on a button) launches the point.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Animator;
}

namespace clocklevels {

class LevelControl;

class TapArea : public eng::Component<TapArea>, public eng::UiPointerHandler {
  public:
    LevelControl* control = nullptr;
    void OnUiPointerDown(const eng::PointerEvent&) override;
};

// Shows the stars won under its animator's "setstar" state: the label pops up, then hides.
class StarPop : public eng::Component<StarPop> {
  public:
    eng::Animator* anima = nullptr;
    float restFont = 0.0f;
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace clocklevels
