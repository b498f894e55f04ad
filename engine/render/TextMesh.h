#pragma once
// Text placed in the world (3D text): drawn flat on the object's local XY plane, facing -Z.
// characterSize is the height of one line in world units; the anchor says which point of the
// text block sits at the object's position.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace eng {

class TextMesh : public ComponentOf<TextMesh, Renderer> {
  public:
    std::string text;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;

    // Estimated from the glyph count (the platform measures the real font when drawing).
    Bounds LocalBounds() const override;
};

}  // namespace eng
