// The wardrobe's hats, one drawing per variant.
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/WardrobeDrawings.h"

namespace art::furniture {

// 100 x 70, the brim at the bottom sits on the head.
void Hat(eng::Painter& p, int v) {
    // The remainder picks the hat, so v = 9 draws case 3. Within a case the parts go from back to
    // front, and reordering them changes what is hidden.
    switch (v % 6) {
        case 0:  // Baseball cap.
            // The peak spans x = 50 to 98 and is drawn first, so the cap covers its left part up
            // to 82 and the rest sticks out to the right.
            Blob(p, 74, 60, 24, 6, Shade(pal::Blue, 0.15f));
            p.NewPath();
            p.MoveTo(18, 62);
            // With both control points at y = 14 the curve peaks at 0.25 * 62 + 0.75 * 14 = 26,
            // which is why the button at y = 22 sits on top.
            p.CurveTo(18, 14, 82, 14, 82, 62);
            p.ClosePath();
            FillOutlined(p, pal::Blue);
            Disc(p, 50, 22, 3.5f, pal::White, 2);
            Curve(p, {50, 24}, {40, 40}, {40, 62}, 1.5f, Shade(pal::Blue, 0.25f));
            break;
        case 1:  // Beanie with a pompom.
            // The pompom reaches down to y = 24, just where the knitted dome peaks at 24.5, and
            // the dome drawn next covers the join.
            Disc(p, 50, 14, 10, pal::Cream);
            p.NewPath();
            p.MoveTo(16, 56);
            p.CurveTo(16, 14, 84, 14, 84, 56);
            p.ClosePath();
            FillOutlined(p, pal::Red);
            Box(p, 12, 50, 76, 16, 7, Shade(pal::Red, 0.15f));
            // Eight ribs from x = 20.4 to 79.2, kept inside the band that spans 12 to 88.
            for (int i = 1; i < 9; ++i)
                Line(p, 12 + i * 8.4f, 53, 12 + i * 8.4f, 63, 1.5f, pal::Cherry);
            break;
        case 2:  // Top hat.
            Blob(p, 50, 62, 44, 7, pal::Ink);
            Box(p, 26, 4, 48, 58, 4, Hex(0x3A3A48));
            Box(p, 26, 44, 48, 10, 0, pal::Cherry);
            break;
        case 3:  // Cowboy hat.
            p.NewPath();
            p.MoveTo(2, 48);
            p.CurveTo(20, 66, 80, 66, 98, 48);
            // Runs back to the start along a shallower curve, which leaves the brim as a thin
            // crescent with pointed ends.
            p.CurveTo(80, 56, 20, 56, 2, 48);
            p.ClosePath();
            FillOutlined(p, pal::Wood);
            p.NewPath();
            p.MoveTo(26, 56);
            // The two curves meet at (50, 22), below the humps on either side, and so form the
            // crease in the crown.
            p.CurveTo(22, 10, 44, 16, 50, 22);
            p.CurveTo(56, 16, 78, 10, 74, 56);
            p.ClosePath();
            FillOutlined(p, pal::Wood);
            Box(p, 25, 46, 50, 7, 2, pal::WoodDark, 2);
            break;
        case 4:  // Pirate hat with a skull.
            p.NewPath();
            p.MoveTo(4, 60);
            p.CurveTo(20, 6, 80, 6, 96, 60);
            p.CurveTo(70, 50, 30, 50, 4, 60);
            p.ClosePath();
            FillOutlined(p, Hex(0x2E2E3A));
            Line(p, 12, 56, 88, 56, 2.5f, pal::Gold);
            Disc(p, 50, 30, 8, pal::White, 1.5f);
            // The crossed bones pass below the skull; the eyes come last because the white disc
            // would hide them.
            Line(p, 40, 42, 60, 48, 2.5f, pal::White);
            Line(p, 60, 42, 40, 48, 2.5f, pal::White);
            Disc(p, 47, 29, 1.8f, pal::Ink, 0);
            Disc(p, 53, 29, 1.8f, pal::Ink, 0);
            break;
        default:  // Crown.
            // Three points at x = 12, 50 and 88 with valleys at 32 and 68. The band and its jewels
            // go over the base afterwards.
            Shape(p, {{16, 64}, {12, 18}, {32, 40}, {50, 10}, {68, 40}, {88, 18}, {84, 64}},
                  pal::Gold);
            Box(p, 16, 52, 68, 12, 2, pal::GoldDark);
            Disc(p, 50, 58, 4, pal::Red, 1.5f);
            Disc(p, 32, 58, 3, pal::Blue, 1.5f);
            Disc(p, 68, 58, 3, pal::Green, 1.5f);
            Disc(p, 50, 10, 3, pal::Cream, 1.5f);
            break;
    }
}

}  // namespace art::furniture
