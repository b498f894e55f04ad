// The wardrobe's glasses, one drawing per variant.
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/WardrobeDrawings.h"

namespace art::furniture {

// 100 x 40, worn over both eyes.
void Glasses(eng::Painter& p, int v) {
    // Calls the given drawing once per lens with the lens's centre x. The centres 28 and 72 lie 22
    // units either side of the middle, so the widths used below also fix where a bridge has to
    // start and end.
    auto pair = [](auto lens) {
        lens(28.0f);
        lens(72.0f);
    };
    switch (v % 6) {
        case 0:  // Round.
            pair([&p](float x) {
                p.NewPath();
                p.Circle(x, 20, 15);
                // The translucent fill and the rim each get a path of their own; the goggles below
                // keep one path for both with FillPreserve.
                p.Fill(pal::Glass.WithAlpha(0.35f));
                p.NewPath();
                p.Circle(x, 20, 15);
                p.Stroke(pal::Ink, 3);
            });
            // The bridge runs from rim to rim: 28 + 15 = 43 and 72 - 15 = 57.
            Curve(p, {43, 18}, {50, 14}, {57, 18}, 3, pal::Ink);
            break;
        case 1:  // Sunglasses.
            // The lenses span 10 to 46 and 54 to 90, which leaves the gap that the line from 46 to
            // 54 closes.
            pair([&p](float x) { Box(p, x - 18, 8, 36, 22, 9, Hex(0x2E2E3A)); });
            Line(p, 46, 14, 54, 14, 3, pal::Ink);
            Shine(p, 20, 14, 5, 2);
            Shine(p, 64, 14, 5, 2);
            break;
        case 2:  // Hearts.
            pair([&p](float x) {
                HeartPath(p, x, 21, 32);
                FillOutlined(p, pal::Rose.WithAlpha(0.85f));
            });
            Line(p, 44, 16, 56, 16, 3, pal::Ink);
            break;
        case 3:  // Stars.
            pair([&p](float x) {
                StarPath(p, x, 21, 19, 9, 5);
                FillOutlined(p, pal::Yellow.WithAlpha(0.9f));
            });
            Line(p, 44, 18, 56, 18, 3, pal::Ink);
            break;
        case 4:  // Ski goggles: one wide lens on a strap.
            // The strap takes the full width and comes first, so the lens from 10 to 90 covers its
            // middle and 10 units show on each side.
            Box(p, 0, 14, 100, 10, 3, pal::Teal, 2);
            p.NewPath();
            p.RoundedRect(10, 4, 80, 32, 14);
            p.SetLineJoin(eng::LineJoin::Round);
            // The gradient runs from the lens's top at 4 to its bottom at 4 + 32 = 36. The path
            // has to survive the fill, since the stroke uses it again.
            p.FillPreserve(
                eng::Gradient::Linear({0, 4}, {0, 36}, {{0.0f, pal::Yellow}, {1.0f, pal::Orange}}));
            p.Stroke(pal::Ink, 4);
            Shine(p, 30, 12, 10, 2.5f);
            break;
        default:  // Diamonds.
            pair([&p](float x) {
                p.NewPath();
                p.Polygon({{x, 2}, {x + 18, 20}, {x, 38}, {x - 18, 20}});
                FillOutlined(p, Hex(0xCDEBF7, 0.8f));
                // Two white lines join opposite corners as facets, drawn after the fill so that
                // they stay visible.
                Line(p, x - 18, 20, x + 18, 20, 1.2f, pal::White);
                Line(p, x, 2, x, 38, 1.2f, pal::White);
            });
            Line(p, 46, 20, 54, 20, 3, pal::Ink);
            break;
    }
}

}  // namespace art::furniture
