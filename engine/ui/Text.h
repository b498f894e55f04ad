#pragma once
// A text label. fontSize is in canvas units; the text is laid out inside the rectangle by the
// alignment (wrapping at the rectangle's width when wrap is on). By default a label does not
// catch the pointer (raycastTarget false), so labels over buttons or the world let taps through.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public ComponentOf<Text, Graphic> {
  public:
    Text() { raycastTarget = false; }
    explicit Text(std::string t) : text(std::move(t)) { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Shrinks the text (not below minSize) until it fits the rectangle.
    bool bestFit = false;
    float minSize = 10.0f;
};

}  // namespace eng
