#pragma once
// The engine's Painter on a Cairo context: the game's vector art, rasterized by Cairo.
// Opacity is kept as a factor on every colour painted (saved and restored with the rest of the
// state), so it needs no offscreen groups.
#include <cairo.h>

#include <vector>

#include "engine/render/Painter.h"

namespace eng::platform {

class CairoPainter : public Painter {
  public:
    // Paints on `cr` (not owned); the context's current state is the painter's starting state.
    explicit CairoPainter(cairo_t* cr);

    void Save() override;
    void Restore() override;
    void Translate(float dx, float dy) override;
    void Rotate(float radians) override;
    void Scale(float sx, float sy) override;
    void SetLineCap(LineCap cap) override;
    void SetLineJoin(LineJoin join) override;
    void SetOpacity(float opacity) override;

    void NewPath() override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) override;
    void Arc(float cx, float cy, float radius, float a0, float a1) override;
    void ClosePath() override;

    void FillPath(const Brush& brush, bool preserve) override;
    void StrokePath(const Brush& brush, float width, bool preserve) override;
    void Clip() override;

    void Text(const std::string& text, float x, float y, float size, const Color& color,
              TextAnchor anchor, bool bold) override;
    glm::vec2 MeasureText(const std::string& text, float size, bool bold) override;
    using Painter::Text;

    float opacity() const { return opacity_; }

  private:
    void SetSource(const Brush& brush);

    cairo_t* cr_;
    float opacity_ = 1.0f;
    std::vector<float> saved_;
};

// Sets a colour as the source, with its alpha times `opacity`.
void SetSourceColor(cairo_t* cr, const Color& color, float opacity = 1.0f);

}  // namespace eng::platform
