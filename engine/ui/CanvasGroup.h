#pragma once
// Settings for an object and everything below it: an alpha that multiplies every graphic's alpha
// (fades a whole panel), whether its widgets can be used, and whether it catches the pointer.
// One per object.
#include "engine/core/Behaviour.h"
#include "engine/core/Fadable.h"
#include "engine/render/ComponentOf.h"

namespace eng {

class CanvasGroupBase : public Behaviour, public Fadable {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

class CanvasGroup : public ComponentOf<CanvasGroup, CanvasGroupBase> {};

// Clips what is drawn below it, and the pointer, to its own rectangle (a scroll view's viewport).
class RectMask : public Component<RectMask> {};

}  // namespace eng
