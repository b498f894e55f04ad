#pragma once
// Vector drawing, as the art of the game is written. The platform implements it on its 2D
// graphics library; tests use RecordingPainter.
//
// Coordinates are the picture's logical units with the origin at the TOP-LEFT and y DOWN (as in
// most 2D drawing libraries); angles are radians, positive turning from +x towards +y.
// A path is built with MoveTo/LineTo/CurveTo/Arc/ClosePath (and the shape helpers) and used up
// by Fill or Stroke, unless the Preserve variant keeps it for another paint.
#include <glm/glm.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/TextAnchor.h"

namespace eng {

struct GradientStop {
    float offset = 0.0f;  // 0..1 along the gradient
    Color color;
};

struct Gradient {
    enum class Kind { Linear, Radial };
    Kind kind = Kind::Linear;
    glm::vec2 from{0.0f};  // linear: start point; radial: centre of the inner circle
    glm::vec2 to{0.0f};    // linear: end point; radial: centre of the outer circle
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    std::vector<GradientStop> stops;

    static Gradient Linear(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops);
    static Gradient Radial(glm::vec2 center, float radius, std::vector<GradientStop> stops);
};

using Brush = std::variant<Color, Gradient>;

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

class Painter {
  public:
    virtual ~Painter() = default;

    // State: the transform, line style and clip are saved and restored together.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Translate(float dx, float dy) = 0;
    virtual void Rotate(float radians) = 0;
    virtual void Scale(float sx, float sy) = 0;
    virtual void SetLineCap(LineCap cap) = 0;
    virtual void SetLineJoin(LineJoin join) = 0;
    // Multiplies the alpha of everything painted until Restore.
    virtual void SetOpacity(float opacity) = 0;

    // Paths.
    virtual void NewPath() = 0;
    virtual void MoveTo(float x, float y) = 0;
    virtual void LineTo(float x, float y) = 0;
    virtual void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) = 0;
    // A circular arc from angle a0 to a1 (a1 >= a0 runs with increasing angle).
    virtual void Arc(float cx, float cy, float radius, float a0, float a1) = 0;
    virtual void ClosePath() = 0;

    // Painting.
    virtual void FillPath(const Brush& brush, bool preserve) = 0;
    virtual void StrokePath(const Brush& brush, float width, bool preserve) = 0;
    // Limits later painting to the current path (consumes it).
    virtual void Clip() = 0;

    // One line of text placed so that its box's `anchor` point is at (x, y). Size is the font
    // height in picture units.
    virtual void Text(const std::string& text, float x, float y, float size, const Color& color,
                      TextAnchor anchor, bool bold) = 0;
    // Width and height of a line of text; the default guesses from the glyph count.
    virtual glm::vec2 MeasureText(const std::string& text, float size, bool bold);

    // Helpers built on the path calls.
    void Fill(const Brush& brush) { FillPath(brush, false); }
    void FillPreserve(const Brush& brush) { FillPath(brush, true); }
    void Stroke(const Brush& brush, float width) { StrokePath(brush, width, false); }
    void StrokePreserve(const Brush& brush, float width) { StrokePath(brush, width, true); }
    void Text(const std::string& text, float x, float y, float size, const Color& color) {
        Text(text, x, y, size, color, TextAnchor::MiddleCenter, false);
    }
    void Circle(float cx, float cy, float radius);
    void Ellipse(float cx, float cy, float rx, float ry);
    void Rectangle(float x, float y, float w, float h);
    void RoundedRect(float x, float y, float w, float h, float radius);
    void Polygon(const std::vector<glm::vec2>& points, bool close = true);
};

}  // namespace eng
