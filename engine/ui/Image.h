#pragma once
// A picture in the interface: a sprite stretched over the rectangle (or kept in proportion), or
// a plain colour block when there is no sprite. A filled image shows only part of itself.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public ComponentOf<Image, Graphic> {
  public:
    Image() = default;
    explicit Image(SpritePtr s) : sprite(std::move(s)) {}

    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1 of a filled image
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's own size: sprite pixels at 100 pixels per unit make one
    // canvas unit each.
    void SetNativeSize();
    // The part of the rectangle the sprite covers (smaller when the aspect is kept), in screen px.
    Rect DrawRect() const;
};

}  // namespace eng
