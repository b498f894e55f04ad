/*
 * Answers how a graphic is coloured, clipped and hit by walking from its object up through the
 * parents. Canvas groups multiply alpha and can let the pointer through, while masks narrow the
 * visible area. Nothing from these walks is stored, so changes above take effect on the next call;
 * only the UiRect lookup is cached.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace eng {

UiRect* Graphic::rect() const {
    // Only a found UiRect is remembered; while there is none, each call looks again.
    if (!rect_.ptr) rect_.ptr = gameObject().GetComponent<UiRect>();
    return rect_.ptr;
}

bool Graphic::IsDrawn() const {
    UiRect* r = rect();
    return isActiveAndEnabled() && r && r->rootCanvas() != nullptr;
}

namespace {
// Includes a group on `from` itself and skips disabled ones. Nested groups of 0.5 and 0.5 give
// 0.25.
float GroupAlphaFrom(const GameObject& from) {
    float a = 1.0f;
    for (const GameObject* o = &from; o; o = o->GetParent())
        if (CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}
}  // namespace

float Graphic::EffectiveAlpha() const {
    return color.a * GroupAlphaFrom(gameObject());
}

Color Graphic::DrawColor() const {
    return DrawColorWith(Selectable::ForTargetGraphic(*this), GroupAlphaFrom(gameObject()));
}

Color Graphic::DrawColorWith(const Selectable* widget, float groupAlpha) const {
    Color c = color;
    if (widget) c = c * widget->StateTint();
    c.a *= groupAlpha;
    return c;
}

std::optional<Rect> Graphic::ClipRect() const {
    std::optional<Rect> clip;
    // Starts at the parent, so a mask on this same object does not clip its own graphic. No mask
    // above gives an empty optional, which means unclipped, unlike an empty rectangle.
    for (const GameObject* o = gameObject().GetParent(); o; o = o->GetParent()) {
        RectMask* m = o->GetComponent<RectMask>();
        UiRect* r = o->GetComponent<UiRect>();
        if (!m || !m->enabled() || !r) continue;
        const Rect area = r->ScreenRect();
        clip = clip ? clip->Intersect(area) : area;
    }
    return clip;
}

bool Graphic::HitTest(glm::vec2 screen) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    UiRect* r = rect();
    // The cheap rejection first: most graphics are not under the pointer.
    if (!r || !r->ContainsScreenPoint(screen) || !r->rootCanvas()) return false;
    // One enabled group with blocksRaycasts off, here or at any level above, lets the pointer
    // through; a group further down cannot turn it back on.
    for (const GameObject* o = &gameObject(); o; o = o->GetParent())
        if (CanvasGroup* g = o->GetComponent<CanvasGroup>();
            g && g->enabled() && !g->blocksRaycasts)
            return false;
    if (auto clip = ClipRect(); clip && !clip->Contains(screen)) return false;
    return true;
}

}  // namespace eng
