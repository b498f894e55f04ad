#pragma once
// A Painter that draws nothing and writes down what it was asked to do: for tests of pictures and
// for headless runs. It follows the transform so it can tell where paint landed.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Rect.h"

namespace eng {

class RecordingPainter : public Painter {
  public:
    struct TextRecord {
        std::string text;
        glm::vec2 at{0.0f};  // in picture units, after the transform
        float size = 0.0f;
        Color color;
    };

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
    using Painter::Text;

    // One line per call, e.g. "MoveTo 1 2", "Fill #FF0000FF".
    const std::vector<std::string>& commands() const { return commands_; }
    int fillCount() const { return fills_; }
    int strokeCount() const { return strokes_; }
    const std::vector<TextRecord>& texts() const { return texts_; }
    // Colours used by fills and strokes, in order (gradients give their first stop).
    const std::vector<Color>& paints() const { return paints_; }
    // The box around every painted path point, if anything was painted.
    std::optional<Rect> paintedBounds() const;
    // Save without a matching Restore left at the end of drawing.
    int openSaves() const { return static_cast<int>(stack_.size()); }

  private:
    void AddPathPoint(glm::vec2 local);
    void Paint(const Brush& brush, float grow, bool preserve);
    glm::vec2 Apply(glm::vec2 p) const;

    glm::mat3 matrix_{1.0f};
    std::vector<glm::mat3> stack_;
    std::vector<glm::vec2> path_;  // transformed points of the current path
    std::vector<std::string> commands_;
    std::vector<TextRecord> texts_;
    std::vector<Color> paints_;
    int fills_ = 0;
    int strokes_ = 0;
    bool any_ = false;
    glm::vec2 lo_{0.0f}, hi_{0.0f};
};

}  // namespace eng
