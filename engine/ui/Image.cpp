/*
 * Fits the rectangle to the sprite, or the sprite into the rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace eng {

void Image::SetNativeSize() {
    UiRect* r = rect();
    if (!sprite || !r) return;
    // A sprite 200 pixels wide at 50 pixels per unit becomes 400 canvas units wide.
    r->SetSize(sprite->rect.size() * (100.0f / sprite->pixelsPerUnit));
}

Rect Image::DrawRect() const {
    UiRect* r = rect();
    if (!r) return {};
    Rect area = r->ScreenRect();
    if (!preserveAspect || !sprite || sprite->rect.height <= 0 || area.height <= 0) return area;
    // Compares width-to-height ratios and shrinks the side that is too long, around the centre. A
    // square sprite in a 200x100 area has 2 > 1, so it is drawn 100x100.
    const float want = sprite->rect.width / sprite->rect.height;
    const float have = area.width / area.height;
    const glm::vec2 c = area.center();
    glm::vec2 size = area.size();
    if (have > want)
        size.x = area.height * want;
    else
        size.y = area.width / want;
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace eng
