#pragma once
// What every drawn interface element shares: a colour (its alpha fades it) and whether it catches
// the pointer. A graphic needs a UiRect on its object and is drawn when it is enabled, its object
// is active and it is on a canvas.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Fadable.h"
#include "engine/render/Color.h"
#include "engine/render/ComponentOf.h"
#include "engine/render/Rect.h"
#include "engine/ui/ComponentCache.h"

namespace eng {

class Selectable;
class UiRect;

class Graphic : public Behaviour, public Fadable {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    UiRect* rect() const;
    // Drawn at all: enabled, active, on a canvas.
    bool IsDrawn() const;
    // The alpha as drawn: own alpha times the alphas of the canvas groups above.
    float EffectiveAlpha() const;
    // The colour to draw with: own colour, group alphas, and the state tint of a widget on the
    // same object (a pressed button darkens).
    Color DrawColor() const;
    // The same from what a walk down the interface found: the widget whose state tints this
    // graphic (or null) and the alpha of the canvas groups from this object up (GroupAlpha).
    Color DrawColorWith(const Selectable* widget, float groupAlpha) const;
    // The alpha of the enabled canvas groups among `groups`, given from the nearest object up,
    // multiplied in that order (as DrawColor and EffectiveAlpha take it).
    template <class NearestFirst>
    static float GroupAlpha(const NearestFirst& groups);
    // Where drawing and the pointer are clipped to (the masks above), if anywhere.
    std::optional<Rect> ClipRect() const;
    // Catches the pointer at this screen point: drawn, a raycast target, not in a group that lets
    // the pointer through, inside its rectangle and inside every mask above.
    bool HitTest(glm::vec2 screen) const;

  private:
    mutable ComponentCache<UiRect> rect_;
};

template <class NearestFirst>
float Graphic::GroupAlpha(const NearestFirst& groups) {
    float a = 1.0f;
    for (const auto* g : groups)
        if (g && g->enabled()) a *= g->alpha;
    return a;
}

}  // namespace eng
