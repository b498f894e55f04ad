/*
 * Builds the game's drawings out of painter paths in two layers. The filled helpers start a new
 * path, add one outline and pass it to FillOutlined, while Shine, GroundShadow and Speckles fill
 * without ink. The functions ending in Path only leave a closed path behind, so the caller must
 * fill or stroke it before starting another shape. Line caps and joins set here are not put back
 * afterwards.
 */
#include "game/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace art {

// Multiplies the channels by 1 - k, so k = 0.25 keeps three quarters of each and k of 1 or more
// gives black. A negative k is handed to Lighten with its sign turned.
eng::Color Shade(const eng::Color& c, float k) {
    if (k < 0) return Lighten(c, -k);
    const float m = 1.0f - std::clamp(k, 0.0f, 1.0f);
    return {c.r * m, c.g * m, c.b * m, c.a};
}

// Moves each channel the fraction k of its way to 1: at k = 0.3 a channel of 0.5 becomes 0.65.
// Values outside 0 to 1 are clamped.
eng::Color Lighten(const eng::Color& c, float k) {
    const float t = std::clamp(k, 0.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

void FillOutlined(eng::Painter& p, const eng::Color& fill, float line) {
    if (line <= 0) {
        p.Fill(fill);
        return;
    }
    p.SetLineJoin(eng::LineJoin::Round);
    p.FillPreserve(fill);
    p.Stroke(pal::Ink, line);
}

void Disc(eng::Painter& p, float cx, float cy, float r, const eng::Color& fill, float line) {
    p.NewPath();
    p.Circle(cx, cy, r);
    FillOutlined(p, fill, line);
}

void Blob(eng::Painter& p, float cx, float cy, float rx, float ry, const eng::Color& fill,
          float line) {
    p.NewPath();
    p.Ellipse(cx, cy, rx, ry);
    FillOutlined(p, fill, line);
}

void Box(eng::Painter& p, float x, float y, float w, float h, float radius, const eng::Color& fill,
         float line) {
    p.NewPath();
    p.RoundedRect(x, y, w, h, radius);
    FillOutlined(p, fill, line);
}

void Shape(eng::Painter& p, const std::vector<glm::vec2>& points, const eng::Color& fill,
           float line) {
    p.NewPath();
    p.Polygon(points, true);
    FillOutlined(p, fill, line);
}

void Shine(eng::Painter& p, float cx, float cy, float rx, float ry) {
    p.NewPath();
    p.Ellipse(cx, cy, rx, ry);
    p.Fill(pal::Shine);
}

void GroundShadow(eng::Painter& p, float cx, float cy, float rx, float ry) {
    p.NewPath();
    p.Ellipse(cx, cy, rx, ry);
    p.Fill(pal::Shadow);
}

void Line(eng::Painter& p, float x0, float y0, float x1, float y1, float width,
          const eng::Color& color) {
    p.SetLineCap(eng::LineCap::Round);
    p.NewPath();
    p.MoveTo(x0, y0);
    p.LineTo(x1, y1);
    p.Stroke(color, width);
}

// CurveTo takes a cubic, so the quadratic curve is rewritten as its exact cubic equal. The stroke
// is drawn towards the control point without reaching it: from (16, 80) by (30, 40) to (50, 56),
// its middle lies at (31.5, 54).
void Curve(eng::Painter& p, glm::vec2 from, glm::vec2 control, glm::vec2 to, float width,
           const eng::Color& color) {
    // The cubic with both handles two thirds of the way to the control point.
    const glm::vec2 c1 = from + (control - from) * (2.0f / 3.0f);
    const glm::vec2 c2 = to + (control - to) * (2.0f / 3.0f);
    p.SetLineCap(eng::LineCap::Round);
    p.NewPath();
    p.MoveTo(from.x, from.y);
    p.CurveTo(c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    p.Stroke(color, width);
}

void Speckles(eng::Painter& p, float x, float y, float w, float h, int count, float r,
              const eng::Color& color, unsigned seed) {
    // The unsigned arithmetic wraps by definition, so a seed gives the same start everywhere. The
    // shifts below would keep a state of zero at zero forever; the added constant gives seed 0 a
    // nonzero start.
    unsigned s = seed * 2654435761u + 12345u;
    auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Gives one of 10000 steps from 0 up to, but not including, 1.
        return static_cast<float>(s % 10000u) / 10000.0f;
    };
    for (int i = 0; i < count; ++i) {
        // Each dot takes x first, then y, from the one sequence, so swapping these lines would
        // move the dots. Only centres are kept in the box; a dot can reach past its edge by r.
        const float px = x + next() * w;
        const float py = y + next() * h;
        p.NewPath();
        p.Circle(px, py, r);
        p.Fill(color);
    }
}

// Walks around the centre, alternating outer and inner radius, from a tip pointing straight up
// when turnRadians is 0. Five points give ten corners 36° apart; fewer than two points are treated
// as two.
void StarPath(eng::Painter& p, float cx, float cy, float outer, float inner, int points,
              float turnRadians) {
    p.NewPath();
    const int n = std::max(points, 2) * 2;
    for (int i = 0; i < n; ++i) {
        const float a = turnRadians - glm::half_pi<float>() + glm::pi<float>() * i / (n / 2);
        const float r = (i % 2 == 0) ? outer : inner;
        const float px = cx + r * std::cos(a);
        const float py = cy + r * std::sin(a);
        if (i == 0)
            p.MoveTo(px, py);
        else
            p.LineTo(px, py);
    }
    p.ClosePath();
}

void HeartPath(eng::Painter& p, float cx, float cy, float size) {
    // Two round lobes over a point; every control point stays inside the size x size box.
    const float s = size / 2.0f;
    const float pi = glm::pi<float>();
    p.NewPath();
    p.MoveTo(cx, cy + s * 0.9f);
    p.CurveTo(cx - s * 0.55f, cy + s * 0.45f, cx - s, cy + s * 0.1f, cx - s, cy - s * 0.3f);
    // From pi to 2 pi an arc passes over the top, since y runs down. The left lobe ends at x = cx,
    // exactly where the right one begins, so no joining line shows.
    p.Arc(cx - s * 0.5f, cy - s * 0.3f, s * 0.5f, pi, 2 * pi);
    p.Arc(cx + s * 0.5f, cy - s * 0.3f, s * 0.5f, pi, 2 * pi);
    p.CurveTo(cx + s, cy + s * 0.1f, cx + s * 0.55f, cy + s * 0.45f, cx, cy + s * 0.9f);
    p.ClosePath();
}

// The sides swing out from the tip to a half circle of radius 0.75 s centred 0.35 s below the
// middle. The lowest point is therefore at cy + 1.1 s, slightly more than half the size below the
// centre.
void DropPath(eng::Painter& p, float cx, float cy, float size) {
    const float s = size / 2.0f;
    p.NewPath();
    p.MoveTo(cx, cy - s);
    p.CurveTo(cx + s * 0.35f, cy - s * 0.4f, cx + s * 0.75f, cy + s * 0.05f, cx + s * 0.75f,
              cy + s * 0.35f);
    p.Arc(cx, cy + s * 0.35f, s * 0.75f, 0.0f, glm::pi<float>());
    p.CurveTo(cx - s * 0.75f, cy + s * 0.05f, cx - s * 0.35f, cy - s * 0.4f, cx, cy - s);
    p.ClosePath();
}

void CrescentPath(eng::Painter& p, float cx, float cy, float r, float bite, float biteRadius,
                  float biteAngle) {
    // Keeps the divisions below from dividing by zero when both centres coincide; r and biteRadius
    // must themselves be above zero.
    const float d = std::max(bite, 1e-3f);
    // The law of cosines gives the half angles, seen from each centre, to the points where the
    // circles cross. With r = 5, biteRadius = 5 and bite = 6, both cosines are 0.6 and both angles
    // about 53°, so at biteAngle 0 the disc's arc runs from 53° to 307°. The clamp keeps acos in
    // its domain when the circles do not cross.
    const float cosA =
        std::clamp((r * r + d * d - biteRadius * biteRadius) / (2 * r * d), -1.0f, 1.0f);
    const float cosB =
        std::clamp((biteRadius * biteRadius + d * d - r * r) / (2 * biteRadius * d), -1.0f, 1.0f);
    const float alpha = std::acos(cosA), beta = std::acos(cosB);
    const glm::vec2 o{cx, cy};
    const glm::vec2 c = o + d * glm::vec2(std::cos(biteAngle), std::sin(biteAngle));
    p.NewPath();
    const float a0 = biteAngle + alpha, a1 = biteAngle + glm::two_pi<float>() - alpha;
    p.MoveTo(cx + r * std::cos(a0), cy + r * std::sin(a0));
    p.Arc(cx, cy, r, a0, a1);
    // Back along the bite's edge, the part of it that lies inside the disc.
    const glm::vec2 end = o + r * glm::vec2(std::cos(a1), std::sin(a1));
    const float b0 = biteAngle + glm::pi<float>() - beta, b1 = biteAngle + glm::pi<float>() + beta;
    const glm::vec2 first = c + biteRadius * glm::vec2(std::cos(b0), std::sin(b0));
    const glm::vec2 last = c + biteRadius * glm::vec2(std::cos(b1), std::sin(b1));
    // The walk back must start at the crossing nearer to the arc's end, or the outline would cross
    // itself. In the example above that is b1, so the angle falls from 233° to 127°.
    const bool forward = glm::length(first - end) < glm::length(last - end);
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float b = forward ? b0 + (b1 - b0) * t : b1 + (b0 - b1) * t;
        p.LineTo(c.x + biteRadius * std::cos(b), c.y + biteRadius * std::sin(b));
    }
    p.ClosePath();
}

// Goes from the centre to the rim at a0, along the arc and back. Angles are in radians and grow
// clockwise on the picture; the colour wheels pass a0 below a1.
void WedgePath(eng::Painter& p, float cx, float cy, float r, float a0, float a1) {
    p.NewPath();
    p.MoveTo(cx, cy);
    p.LineTo(cx + r * std::cos(a0), cy + r * std::sin(a0));
    p.Arc(cx, cy, r, a0, a1);
    p.ClosePath();
}

}  // namespace art
