/*
 * Turns the engine's drawing calls into Cairo calls on a borrowed context. Paths, transforms,
 * clips and line styles live in the context itself; opacity is held here and multiplied into the
 * alpha of a colour or gradient stop when a fill, stroke or text sets its source. Changing opacity
 * therefore affects later painting only. Save and Restore move the context's state and the opacity
 * together, so the two stacks must stay the same depth.
 */
#include "engine/platform/CairoPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Fonts.h"

namespace eng::platform {

// The product is clamped, so alpha 0.8 at opacity 0.5 paints at 0.4 and an alpha above 1 ends at
// 1.
void SetSourceColor(cairo_t* cr, const Color& c, float opacity) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a * opacity, 0.0f, 1.0f));
}

CairoPainter::CairoPainter(cairo_t* cr) : cr_(cr) {}

void CairoPainter::Save() {
    cairo_save(cr_);
    saved_.push_back(opacity_);
}

void CairoPainter::Restore() {
    if (saved_.empty()) return;  // an unmatched Restore would undo the caller's state
    cairo_restore(cr_);
    opacity_ = saved_.back();
    saved_.pop_back();
}

void CairoPainter::Translate(float dx, float dy) {
    cairo_translate(cr_, dx, dy);
}
void CairoPainter::Rotate(float radians) {
    cairo_rotate(cr_, radians);
}
void CairoPainter::Scale(float sx, float sy) {
    // A zero scale would make the matrix singular, which stops the context for good.
    const auto safe = [](float s) { return std::abs(s) < 1e-6f ? (s < 0 ? -1e-6f : 1e-6f) : s; };
    // Scale(0, 2) becomes (0.000001, 2): the drawing collapses to nothing visible, yet a later
    // Restore still works.
    cairo_scale(cr_, safe(sx), safe(sy));
}

void CairoPainter::SetLineCap(LineCap cap) {
    switch (cap) {
        case LineCap::Butt:
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
            break;
        case LineCap::Round:
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
            break;
        case LineCap::Square:
            cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
            break;
    }
}

void CairoPainter::SetLineJoin(LineJoin join) {
    switch (join) {
        case LineJoin::Miter:
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
            break;
        case LineJoin::Round:
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            break;
        case LineJoin::Bevel:
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL);
            break;
    }
}

// Factors multiply: 0.5 set twice gives 0.25. As each is at most 1, only Restore can bring opacity
// back up.
void CairoPainter::SetOpacity(float opacity) {
    opacity_ *= std::clamp(opacity, 0.0f, 1.0f);
}

void CairoPainter::NewPath() {
    cairo_new_path(cr_);
}
void CairoPainter::MoveTo(float x, float y) {
    cairo_move_to(cr_, x, y);
}
void CairoPainter::LineTo(float x, float y) {
    cairo_line_to(cr_, x, y);
}
void CairoPainter::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
    cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
}
void CairoPainter::Arc(float cx, float cy, float radius, float a0, float a1) {
    // Cairo sweeps towards growing angles, adding full turns to a1 while it is below a0, and joins
    // the arc by a line to a current point if there is one.
    cairo_arc(cr_, cx, cy, radius, a0, a1);
}
void CairoPainter::ClosePath() {
    cairo_close_path(cr_);
}

void CairoPainter::SetSource(const Brush& brush) {
    if (const Color* c = std::get_if<Color>(&brush)) {
        SetSourceColor(cr_, *c, opacity_);
        return;
    }
    const Gradient& g = std::get<Gradient>(brush);
    cairo_pattern_t* p = g.kind == Gradient::Kind::Linear
                             ? cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y)
                             : cairo_pattern_create_radial(g.from.x, g.from.y, g.innerRadius,
                                                           g.to.x, g.to.y, g.outerRadius);
    for (const GradientStop& s : g.stops)
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b,
                                          std::clamp(s.color.a * opacity_, 0.0f, 1.0f));
    cairo_set_source(cr_, p);
    // The context holds its own reference to the pattern, so this drops only ours; without it each
    // gradient fill would leak one.
    cairo_pattern_destroy(p);
}

// With preserve the path stays for a following stroke; otherwise Cairo clears it.
void CairoPainter::FillPath(const Brush& brush, bool preserve) {
    SetSource(brush);
    if (preserve)
        cairo_fill_preserve(cr_);
    else
        cairo_fill(cr_);
}

void CairoPainter::StrokePath(const Brush& brush, float width, bool preserve) {
    SetSource(brush);
    // Width is in user units, so the scale in force at the stroke thickens or thins the line.
    cairo_set_line_width(cr_, width);
    if (preserve)
        cairo_stroke_preserve(cr_);
    else
        cairo_stroke(cr_);
}

void CairoPainter::Clip() {
    // Clips only intersect, and this also clears the path; an enclosing Restore widens the area
    // again.
    cairo_clip(cr_);
}

void CairoPainter::Text(const std::string& text, float x, float y, float size, const Color& color,
                        TextAnchor anchor, bool bold) {
    // Cairo's own save suffices, since opacity_ is only read here; it keeps the font and source
    // from leaking out.
    cairo_save(cr_);
    SelectFont(cr_, size, bold);
    SetSourceColor(cr_, color, opacity_);
    ShowLine(cr_, text, x, y, anchor);
    cairo_restore(cr_);
}

glm::vec2 CairoPainter::MeasureText(const std::string& text, float size, bool bold) {
    cairo_save(cr_);
    SelectFont(cr_, size, bold);
    const LineMetrics m = MeasureLine(cr_, text);
    cairo_restore(cr_);
    return {m.width, m.height()};
}

}  // namespace eng::platform
