#pragma once
// A button: a click (press and release over it) calls its onClick listeners and wired
// operations, when it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public ComponentOf<Button, Selectable> {
  public:
    UiEvent<> onClick;

    // Clicks by code: the same as a click by the pointer (nothing when not interactable).
    void Click();

    void OnUiPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace eng
