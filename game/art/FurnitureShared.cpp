/*
 * Draws two building blocks for the room pictures, a glossy pane and a picture frame with its mat;
 * each starts its own path.
 */
#include "game/art/FurnitureDrawings.h"
#include "game/art/Shapes.h"

namespace art::furniture {

void Pane(eng::Painter& p, float x, float y, float w, float h, float radius, eng::Color top,
          eng::Color bottom) {
    p.NewPath();
    p.RoundedRect(x, y, w, h, radius);
    p.SetLineJoin(eng::LineJoin::Round);
    p.FillPreserve(eng::Gradient::Linear({x, y}, {x, y + h}, {{0.0f, top}, {1.0f, bottom}}));
    p.Stroke(pal::Ink, kLine);
    p.NewPath();
    // The glare slants down to the left, 20% of the width across.
    p.Polygon({{x + w * 0.55f, y + 3},
               {x + w * 0.75f, y + 3},
               {x + w * 0.45f, y + h - 3},
               {x + w * 0.25f, y + h - 3}});
    p.Fill(eng::Color(1, 1, 1, 0.18f));
}

void Frame(eng::Painter& p, float x, float y, float w, float h, const eng::Color& wood) {
    p.NewPath();
    // The shadow goes first, so only its shifted edges show.
    p.RoundedRect(x + 3, y + 3, w, h, 3);
    p.Fill(pal::Shadow);
    Box(p, x, y, w, h, 3, wood);
    Box(p, x + 5, y + 5, w - 10, h - 10, 1, pal::Cream, 2);
}

}  // namespace art::furniture
