/*
 * Builds gradients and composes shapes from the virtual path calls, so a concrete painter supplies
 * just the primitives. The shape helpers add to the current path and paint nothing themselves; a
 * later fill, stroke or clip uses the outline. None of them starts a new path, so points already
 * pending stay part of it.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace eng {

Gradient Gradient::Linear(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops) {
    Gradient g;
    g.kind = Kind::Linear;
    g.from = from;
    g.to = to;
    g.stops = std::move(stops);
    return g;
}

Gradient Gradient::Radial(glm::vec2 center, float radius, std::vector<GradientStop> stops) {
    Gradient g;
    g.kind = Kind::Radial;
    // Both circles share one centre and innerRadius stays 0, so the stops run from the centre
    // outwards.
    g.from = g.to = center;
    g.outerRadius = radius;
    g.stops = std::move(stops);
    return g;
}

glm::vec2 Painter::MeasureText(const std::string& text, float size, bool bold) {
    // Counts code points, not bytes, so accented letters are not counted twice.
    float glyphs = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) glyphs += 1;
    // An average glyph width: four plain glyphs at size 10 measure 4 * 10 * 0.56 = 22.4 wide and
    // 12 high.
    return {glyphs * size * (bold ? 0.62f : 0.56f), size * 1.2f};
}

void Painter::Circle(float cx, float cy, float radius) {
    MoveTo(cx + radius, cy);
    Arc(cx, cy, radius, 0.0f, glm::two_pi<float>());
    ClosePath();
}

void Painter::Ellipse(float cx, float cy, float rx, float ry) {
    // Scaling only while the arc is added bends the circle into an ellipse; the line width of a
    // later stroke is not scaled.
    Save();
    Translate(cx, cy);
    // The floor keeps a flat ellipse from scaling by zero, which would leave a transform that
    // cannot be inverted.
    Scale(std::max(rx, 1e-6f), std::max(ry, 1e-6f));
    MoveTo(1.0f, 0.0f);
    Arc(0.0f, 0.0f, 1.0f, 0.0f, glm::two_pi<float>());
    ClosePath();
    Restore();
}

void Painter::Rectangle(float x, float y, float w, float h) {
    MoveTo(x, y);
    LineTo(x + w, y);
    LineTo(x + w, y + h);
    LineTo(x, y + h);
    ClosePath();
}

void Painter::RoundedRect(float x, float y, float w, float h, float radius) {
    // Half the shorter side is the largest radius that fits: 40 x 10 with radius 8 gives r = 5.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.0f) return Rectangle(x, y, w, h);
    const float half = glm::half_pi<float>();
    MoveTo(x + r, y);
    LineTo(x + w - r, y);
    // With y down, -half points up, so this quarter turn leads from the top edge into the right
    // one.
    Arc(x + w - r, y + r, r, -half, 0.0f);
    LineTo(x + w, y + h - r);
    Arc(x + w - r, y + h - r, r, 0.0f, half);
    LineTo(x + r, y + h);
    Arc(x + r, y + h - r, r, half, 2 * half);
    LineTo(x, y + r);
    Arc(x + r, y + r, r, 2 * half, 3 * half);
    ClosePath();
}

void Painter::Polygon(const std::vector<glm::vec2>& points, bool close) {
    if (points.empty()) return;
    MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x, points[i].y);
    if (close) ClosePath();
}

}  // namespace eng
