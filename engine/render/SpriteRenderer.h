#pragma once
// A sprite drawn flat on the object's local XY plane at its world size (texture pixels /
// pixelsPerUnit), placed by the sprite's pivot, tinted by `color`.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

    SpritePtr sprite;
    bool flipX = false;
    bool flipY = false;

    Bounds LocalBounds() const override;
};

}  // namespace eng
