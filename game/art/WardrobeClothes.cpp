// The wardrobe's clothes, one drawing per variant.
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/WardrobeDrawings.h"

namespace art::furniture {

// 100 x 90: a shirt over the pet's body.
void Clothes(eng::Painter& p, int v) {
    // The base cloth colour of each variant, indexed with the same v % 6 as the switch below, so
    // the two orders must match: v = 8 gives 2, the green cloth under the hoodie's details. v must
    // not be negative, because % keeps the sign and the index would leave the array.
    const eng::Color cloth[] = {pal::Sky,   pal::White,    pal::Green,
                                pal::White, Hex(0x2E2E3A), pal::Grey};
    // Adds the outline to the current path without starting, filling or stroking one, so each use
    // begins with NewPath. The points mirror about x = 50.
    auto shirt = [](eng::Painter& q) {
        q.MoveTo(30, 6);
        q.CurveTo(40, 14, 60, 14, 70, 6);
        q.LineTo(96, 26);
        q.LineTo(84, 44);
        q.LineTo(76, 38);
        q.LineTo(78, 86);
        q.LineTo(22, 86);
        q.LineTo(24, 38);
        q.LineTo(16, 44);
        q.LineTo(4, 26);
        q.ClosePath();
    };
    p.NewPath();
    shirt(p);
    p.Fill(cloth[v % 6]);
    // Keeps the state from before the clip, so that Restore can lift it again.
    p.Save();
    p.NewPath();
    shirt(p);
    p.Clip();
    switch (v % 6) {
        case 0:
            break;
        case 1:
            // Stripes start at y = 18, 31, 44, 57, 70 and 83. The last would reach 89, past the
            // hem at 86, and the clip cuts it off.
            for (int i = 0; i < 6; ++i)
                Box(p, 0, 18 + i * 13.0f, 100, 6, 0, pal::Navy, 0);
            break;
        case 2:  // Hoodie: a hood at the neck, a pocket and strings.
            Box(p, 34, 58, 32, 18, 6, Shade(pal::Green, 0.12f), 2);
            Line(p, 44, 14, 42, 34, 2, pal::White);
            Line(p, 56, 14, 58, 34, 2, pal::White);
            break;
        case 3:  // Sailor suit.
            Shape(p, {{28, 4}, {72, 4}, {66, 30}, {50, 44}, {34, 30}}, pal::Navy, 2);
            Line(p, 30, 12, 70, 12, 2, pal::White);
            Shape(p, {{50, 40}, {40, 50}, {40, 34}}, pal::Red, 1.5f);
            Shape(p, {{50, 40}, {60, 50}, {60, 34}}, pal::Red, 1.5f);
            break;
        case 4:  // Tuxedo.
            Shape(p, {{36, 8}, {64, 8}, {58, 86}, {42, 86}}, pal::White, 1.5f);
            Shape(p, {{50, 16}, {40, 10}, {40, 22}}, pal::Ink, 0);
            Shape(p, {{50, 16}, {60, 10}, {60, 22}}, pal::Ink, 0);
            Disc(p, 50, 40, 2, pal::Ink, 0);
            Disc(p, 50, 54, 2, pal::Ink, 0);
            break;
        default:  // Astronaut: a chest panel with buttons.
            Box(p, 34, 34, 32, 22, 3, pal::White, 2);
            Disc(p, 42, 45, 3, pal::Red, 1.2f);
            Disc(p, 50, 45, 3, pal::Blue, 1.2f);
            Disc(p, 58, 45, 3, pal::Yellow, 1.2f);
            // Plain rectangles across the sleeves; the clip trims them to the sleeves' slant.
            Box(p, 4, 22, 20, 8, 0, pal::Orange, 0);
            Box(p, 76, 22, 20, 8, 0, pal::Orange, 0);
            break;
    }
    // The outline comes after the clip is lifted, otherwise the outer half of its line would be
    // cut away. Being last, it also covers the ends of the details.
    p.Restore();
    p.NewPath();
    shirt(p);
    p.SetLineJoin(eng::LineJoin::Round);
    p.Stroke(pal::Ink, kLine);
}

}  // namespace art::furniture
