/*
 * Draws two things the food pictures share: a plate with its shadow and inner rim, and a glass
 * vessel of any outline, filled with liquid up to a given height.
 */
#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {

void Plate(eng::Painter& p, float cx, float cy, float rx, float ry) {
    GroundShadow(p, cx, cy + ry * 0.35f, rx * 1.02f, ry * 0.9f);
    Blob(p, cx, cy, rx, ry, pal::Porcelain);
    p.NewPath();
    p.Ellipse(cx, cy - ry * 0.05f, rx * 0.72f, ry * 0.62f);
    p.Stroke(pal::Grey, 1.5f);
}

void Vessel(eng::Painter& p, const std::function<void(eng::Painter&)>& outline, float liquidTop,
            const eng::Color& liquid) {
    p.NewPath();
    outline(p);
    p.Fill(pal::Glass);
    // The clip cuts the plain liquid rectangles to the vessel's shape. Restore must come before
    // the last stroke, or the clip would cut away the outer half of the ink line.
    p.Save();
    p.NewPath();
    outline(p);
    p.Clip();
    p.NewPath();
    p.Rectangle(0, liquidTop, 100, 100 - liquidTop);
    p.Fill(liquid);
    p.NewPath();
    p.Rectangle(0, liquidTop, 100, 3);
    p.Fill(Lighten(liquid, 0.35f));
    p.Restore();
    p.NewPath();
    outline(p);
    p.SetLineJoin(eng::LineJoin::Round);
    p.Stroke(pal::Ink, kLine);
}

}  // namespace art::food
