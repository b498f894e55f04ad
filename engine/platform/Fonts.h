#pragma once
// Text with the DejaVu Sans font on Cairo: choosing the face, measuring lines and placing a line
// by an anchor point of its box. The box of a line runs from the font's ascent above the baseline
// to its descent below, and is as wide as the text's advance.
#include <cairo.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/TextAnchor.h"

namespace eng::platform {

inline constexpr const char* kFontFamily = "DejaVu Sans";
inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Selects DejaVu Sans (bold or not) at `size` user units. The faces are read from the font files
// once; without the files Cairo's own font lookup is used (and that is logged once).
void SelectFont(cairo_t* cr, float size, bool bold);

struct LineMetrics {
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float height() const { return ascent + descent; }
};

// The current font's measure of one line.
LineMetrics MeasureLine(cairo_t* cr, const std::string& text);

// Shows one line with the current font and source so that the anchor point of its box is at
// (x, y), in a y-down space.
void ShowLine(cairo_t* cr, const std::string& text, float x, float y, TextAnchor anchor);

// Splits at '\n'; with a positive maxWidth, also breaks between words so each line fits (a word
// longer than the width stays whole on its own line).
std::vector<std::string> BreakLines(cairo_t* cr, const std::string& text, float maxWidth);

}  // namespace eng::platform
