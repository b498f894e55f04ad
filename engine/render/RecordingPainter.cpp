/*
 * Turns drawing calls into lines of text while tracking the transform, the pending path and the
 * box of what was painted. Path calls store points already transformed, so a later change of
 * transform does not move them. Fills and strokes then fold those points into the box and drop the
 * path unless it is preserved. Text is recorded with its position but does not enlarge the box,
 * and clipping does not shrink it.
 */
#include "engine/render/RecordingPainter.h"

#include <cmath>
#include <sstream>

namespace eng {
namespace {
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
Color BrushColor(const Brush& b) {
    if (const Color* c = std::get_if<Color>(&b)) return *c;
    const Gradient& g = std::get<Gradient>(b);
    // A gradient without stops has no first colour to report, so it counts as clear.
    return g.stops.empty() ? Color::Clear() : g.stops.front().color;
}
}  // namespace

glm::vec2 RecordingPainter::Apply(glm::vec2 p) const {
    // The third component of 1 lets the matrix's translation column take effect.
    glm::vec3 r = matrix_ * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

void RecordingPainter::Save() {
    // Only the matrix needs saving here: cap, join and opacity are logged but kept nowhere.
    stack_.push_back(matrix_);
    commands_.push_back("Save");
}

void RecordingPainter::Restore() {
    // An unmatched Restore leaves the matrix alone but is still logged.
    if (!stack_.empty()) {
        matrix_ = stack_.back();
        stack_.pop_back();
    }
    commands_.push_back("Restore");
}

void RecordingPainter::Translate(float dx, float dy) {
    glm::mat3 t(1.0f);
    t[2] = glm::vec3(dx, dy, 1.0f);
    // Multiplying on the right applies the newest transform to points first: Translate(10, 0) then
    // Scale(2, 2) takes (1, 1) to (12, 2).
    matrix_ = matrix_ * t;
    commands_.push_back("Translate " + Num(dx) + " " + Num(dy));
}

void RecordingPainter::Rotate(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    glm::mat3 r(1.0f);
    // glm indexes matrices by column, so these two are where the x and y axes land; a quarter turn
    // sends +x to +y.
    r[0] = glm::vec3(c, s, 0.0f);
    r[1] = glm::vec3(-s, c, 0.0f);
    matrix_ = matrix_ * r;
    commands_.push_back("Rotate " + Num(radians));
}

void RecordingPainter::Scale(float sx, float sy) {
    glm::mat3 m(1.0f);
    m[0][0] = sx;
    m[1][1] = sy;
    matrix_ = matrix_ * m;
    commands_.push_back("Scale " + Num(sx) + " " + Num(sy));
}

void RecordingPainter::SetLineCap(LineCap cap) {
    commands_.push_back("LineCap " + std::to_string(static_cast<int>(cap)));
}
void RecordingPainter::SetLineJoin(LineJoin join) {
    commands_.push_back("LineJoin " + std::to_string(static_cast<int>(join)));
}
void RecordingPainter::SetOpacity(float opacity) {
    commands_.push_back("Opacity " + Num(opacity));
}

void RecordingPainter::NewPath() {
    path_.clear();
    commands_.push_back("NewPath");
}

void RecordingPainter::AddPathPoint(glm::vec2 local) {
    path_.push_back(Apply(local));
}

void RecordingPainter::MoveTo(float x, float y) {
    AddPathPoint({x, y});
    commands_.push_back("MoveTo " + Num(x) + " " + Num(y));
}

void RecordingPainter::LineTo(float x, float y) {
    AddPathPoint({x, y});
    commands_.push_back("LineTo " + Num(x) + " " + Num(y));
}

void RecordingPainter::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
    // The control points bound the curve, which is enough for a box.
    AddPathPoint({x1, y1});
    AddPathPoint({x2, y2});
    AddPathPoint({x3, y3});
    commands_.push_back("CurveTo " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + " " +
                        Num(x3) + " " + Num(y3));
}

void RecordingPainter::Arc(float cx, float cy, float radius, float a0, float a1) {
    // Gives 17 sample points, both ends included. A full circle starting at angle 0 meets its four
    // extremes at i = 0, 4, 8 and 12, so its untransformed box fits up to rounding.
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * i / steps;
        AddPathPoint({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    commands_.push_back("Arc " + Num(cx) + " " + Num(cy) + " " + Num(radius) + " " + Num(a0) + " " +
                        Num(a1));
}

void RecordingPainter::ClosePath() {
    // Adds no point, because the closing edge joins points that are already in the path.
    commands_.push_back("ClosePath");
}

void RecordingPainter::Paint(const Brush& brush, float grow, bool preserve) {
    paints_.push_back(BrushColor(brush));
    for (glm::vec2 p : path_) {
        // The margin is added after the transform, so it is in picture units: a stroke of width 4
        // grows the box by 2 on each side whatever the scale.
        glm::vec2 a = p - glm::vec2(grow), b = p + glm::vec2(grow);
        // The first point seeds the box; growing it from the zero defaults would pull in the
        // origin.
        if (!any_) {
            lo_ = a, hi_ = b, any_ = true;
        } else {
            lo_ = glm::min(lo_, a), hi_ = glm::max(hi_, b);
        }
    }
    if (!preserve) path_.clear();
}

void RecordingPainter::FillPath(const Brush& brush, bool preserve) {
    ++fills_;
    Paint(brush, 0.0f, preserve);
    commands_.push_back(std::string(preserve ? "FillPreserve " : "Fill ") +
                        BrushColor(brush).ToHex());
}

void RecordingPainter::StrokePath(const Brush& brush, float width, bool preserve) {
    ++strokes_;
    Paint(brush, width * 0.5f, preserve);
    commands_.push_back(std::string(preserve ? "StrokePreserve " : "Stroke ") +
                        BrushColor(brush).ToHex() + " " + Num(width));
}

void RecordingPainter::Clip() {
    // Uses up the path, as the interface requires, so its points do not leak into the next paint.
    path_.clear();
    commands_.push_back("Clip");
}

void RecordingPainter::Text(const std::string& text, float x, float y, float size,
                            const Color& color, TextAnchor anchor, bool bold) {
    // The position goes through the transform, while the size is kept as given.
    texts_.push_back({text, Apply({x, y}), size, color});
    commands_.push_back("Text \"" + text + "\" " + Num(size) + " " + color.ToHex() + " " +
                        std::to_string(static_cast<int>(anchor)) + (bold ? " bold" : ""));
}

std::optional<Rect> RecordingPainter::paintedBounds() const {
    // any_ is set by painted points, not by paint calls, so filling an empty path still leaves no
    // box.
    if (!any_) return std::nullopt;
    return Rect::FromMinMax(lo_, hi_);
}

}  // namespace eng
