// The kitchen: fridge, window and table.
#include <cmath>

#include "game/art/FurnitureDrawings.h"
#include "game/art/Shapes.h"

namespace art::furniture {
namespace {

// The bar is 4 units wide and hangs down from its top left corner, so callers give the upper end
// and the length.
void Handle(eng::Painter& p, float x, float y, float h) {
    Box(p, x, y, 4, h, 2, pal::Grey, 2);
}

// The star and the note are placed relative to the red disc's centre. At (18, 60) the star is
// centred on (28, 66) and the note fills 16 to 26 by 72 to 79, so the group moves as one.
void Magnets(eng::Painter& p, float x, float y) {
    Disc(p, x, y, 3.5f, pal::Red, 1.5f);
    p.NewPath();
    StarPath(p, x + 10, y + 6, 4, 2, 5);
    FillOutlined(p, pal::Yellow, 1.5f);
    Box(p, x - 2, y + 12, 10, 7, 1, pal::Cream, 1.2f);
}

// 70 x 130.
void Fridge(eng::Painter& p, int v) {
    // The shadow is painted first so that the body, which ends at y 124, covers its upper part.
    GroundShadow(p, 35, 126, 32, 3);
    // The remainder makes variants repeat: 5 draws the white fridge again and 7 the steel one.
    // Variant 4 lands in the default branch.
    switch (v % 5) {
        case 0:  // White fridge.
            Box(p, 6, 4, 58, 120, 6, pal::Porcelain);
            Line(p, 6, 44, 64, 44, kLine, pal::Ink);
            Handle(p, 54, 18, 18);
            Handle(p, 54, 52, 30);
            Magnets(p, 18, 60);
            break;
        case 1:  // Mint retro: a rounded top and a chrome lever.
            Box(p, 6, 4, 58, 120, 22, pal::Mint);
            Line(p, 10, 46, 60, 46, kLine, pal::Ink);
            Box(p, 48, 24, 10, 5, 2, pal::Grey, 2);
            Box(p, 48, 60, 10, 5, 2, pal::Grey, 2);
            Box(p, 6, 116, 58, 8, 3, pal::Grey, 2);
            Shine(p, 18, 30, 4, 14);
            break;
        case 2:  // Steel.
            p.NewPath();
            p.RoundedRect(6, 4, 58, 120, 4);
            p.SetLineJoin(eng::LineJoin::Round);
            // Both gradient points share y 0, so the colour changes only from left to right. They
            // sit on the body's edges, 6 and 64, which puts the white highlight at x 35. The path
            // is kept after the fill because the outline below strokes it.
            p.FillPreserve(eng::Gradient::Linear(
                {6, 0}, {64, 0}, {{0.0f, pal::Grey}, {0.5f, pal::White}, {1.0f, pal::Grey}}));
            p.Stroke(pal::Ink, kLine);
            Line(p, 6, 40, 64, 40, kLine, pal::Ink);
            Box(p, 12, 50, 18, 22, 2, Hex(0x3A4A5A), 2);
            Handle(p, 54, 14, 20);
            Handle(p, 54, 50, 40);
            break;
        case 3:  // Double door, side by side.
            Box(p, 2, 4, 66, 120, 5, pal::Porcelain);
            // The seam is the middle of the body, which runs from 2 to 68. The handles cover 27 to
            // 31 and 39 to 43, so each stands 4 units from it.
            Line(p, 35, 4, 35, 124, kLine, pal::Ink);
            Handle(p, 27, 40, 36);
            Handle(p, 39, 40, 36);
            Box(p, 8, 20, 20, 14, 2, pal::Sky, 2);
            Magnets(p, 46, 82);
            break;
        default:  // Cherry red retro.
            Box(p, 6, 4, 58, 120, 18, pal::Cherry);
            Line(p, 8, 44, 62, 44, kLine, pal::Ink);
            Handle(p, 52, 20, 16);
            Handle(p, 52, 54, 26);
            Box(p, 22, 96, 26, 8, 3, pal::Cream, 2);
            Shine(p, 18, 28, 4, 12);
            break;
    }
}

// 100 x 100: the sky outside, then the frame.
void Window(eng::Painter& p, int v) {
    // Paints the glass and one cloud 30% in from its top left; for the 72-unit pane at (14, 14)
    // the cloud is centred on (35.6, 35.6). The cloud's size does not scale. Glazing bars must be
    // drawn after this call, or the pane would cover them.
    auto sky = [&p](float x, float y, float w, float h) {
        Pane(p, x, y, w, h, 2, Lighten(pal::Sky, 0.3f), pal::Sky);
        Blob(p, x + w * 0.3f, y + h * 0.3f, 9, 4, pal::White, 0);
    };
    switch (v % 5) {
        case 0:
            Box(p, 8, 8, 84, 84, 3, pal::White);
            sky(14, 14, 72, 72);
            Line(p, 50, 14, 50, 86, 5, pal::White);
            Line(p, 14, 50, 86, 50, 5, pal::White);
            break;
        case 1:  // Lace curtains with scalloped edges.
            Box(p, 8, 8, 84, 84, 3, pal::White);
            sky(14, 14, 72, 72);
            for (int side = 0; side < 2; ++side) {
                // The left curtain spans 10 to 34 and the right one 66 to 90. The scallops go on
                // the edge facing the middle, which is x0 + 24 on the left but x0 itself on the
                // right.
                const float x0 = side ? 66.0f : 10.0f;
                Box(p, x0, 10, 24, 80, 0, pal::White.WithAlpha(0.85f), 1.5f);
                for (int i = 0; i < 8; ++i)
                    Disc(p, side ? x0 : x0 + 24, 15 + i * 10.0f, 3, pal::White, 1.2f);
            }
            // The rail comes last so that it hides the top edges of both curtains, which start at
            // y 10.
            Box(p, 6, 4, 88, 8, 2, pal::Rose);
            break;
        case 2:  // Round porthole.
            Disc(p, 50, 50, 42, pal::WoodDark);
            p.NewPath();
            p.Circle(50, 50, 32);
            p.SetLineJoin(eng::LineJoin::Round);
            p.FillPreserve(pal::Sky);
            p.Stroke(pal::Ink, kLine);
            Blob(p, 40, 40, 10, 4, pal::White, 0);
            Line(p, 18, 50, 82, 50, 4, pal::WoodDark);
            for (int i = 0; i < 8; ++i) {
                const float a = i * 0.785f;
                // Eight studs sit an eighth of a turn apart at radius 37, halfway between the
                // glass at 32 and the rim at 42. Stud 1 lands near (76, 76).
                Disc(p, 50 + 37 * std::cos(a), 50 + 37 * std::sin(a), 2, pal::Gold, 1);
            }
            break;
        case 3:  // Flower box under the window.
            Box(p, 10, 6, 80, 70, 3, pal::Wood);
            sky(16, 12, 68, 58);
            Line(p, 50, 12, 50, 70, 4, pal::Wood);
            for (int i = 0; i < 5; ++i) {
                const float x = 20 + i * 15.0f;
                // Stems start at y 84, inside the flower box that is painted after the loop, so
                // the box hides their lower ends. They stand at x 20, 35, 50, 65 and 80.
                Line(p, x, 84, x, 70, 2, pal::GreenDark);
                StarPath(p, x, 68, 6, 3, 5);
                FillOutlined(p, i % 2 ? pal::Yellow : pal::Red, 1.5f);
            }
            Box(p, 8, 78, 84, 16, 3, Hex(0xC8704A));
            break;
        default: {  // Stained glass under an arch.
            // Adds only the outline to the current path, so each use starts with NewPath and then
            // picks fill, clip or stroke. The half circle round (50, 46) begins at (12, 46) and
            // ends at (88, 46), meeting the straight sides, with its top at y 8.
            auto arch = [](eng::Painter& q) {
                q.MoveTo(12, 94);
                q.LineTo(12, 46);
                q.Arc(50, 46, 38, 3.1416f, 6.2832f);
                q.LineTo(88, 94);
                q.ClosePath();
            };
            p.NewPath();
            arch(p);
            p.Fill(pal::Purple);
            p.Save();
            p.NewPath();
            arch(p);
            p.Clip();
            const eng::Color glass[] = {pal::Red,  pal::Yellow, pal::Teal,
                                        pal::Blue, pal::Green,  pal::Orange};
            // Six wedges of 30 degrees fan out from the middle of the sill and fill the half turn
            // above it. The arch's top is 86 units away, so radius 90 reaches past the whole
            // outline and the clip trims the rest. The purple beneath shows faintly through the
            // glass.
            for (int i = 0; i < 6; ++i) {
                p.NewPath();
                WedgePath(p, 50, 94, 90, 3.1416f + i * 0.5236f, 3.1416f + (i + 1) * 0.5236f);
                p.FillPreserve(glass[i].WithAlpha(0.85f));
                p.Stroke(pal::Ink, 2.5f);
            }
            // The clip has to end before the border is stroked, otherwise the outer half of the
            // 5-unit line would be cut off.
            p.Restore();
            p.NewPath();
            arch(p);
            p.Stroke(pal::Ink, 5);
            break;
        }
    }
}

// 100 x 70: tables seen from the front.
void Table(eng::Painter& p, int v) {
    GroundShadow(p, 50, 66, 44, 3);
    switch (v % 5) {
        case 0:  // Pine.
            Box(p, 14, 20, 8, 46, 2, pal::Wood);
            Box(p, 78, 20, 8, 46, 2, pal::Wood);
            // The top is painted after the legs and covers their upper ends, which start at y 20.
            Box(p, 4, 12, 92, 12, 3, Lighten(pal::Wood, 0.15f));
            Line(p, 30, 18, 60, 18, 1.2f, pal::WoodDark);
            break;
        case 1:  // Round cafe table on one stem.
            Box(p, 46, 24, 8, 36, 2, pal::GreyDark);
            Blob(p, 50, 62, 18, 4, pal::GreyDark);
            Blob(p, 50, 20, 34, 8, pal::Cream);
            // The teal surface sits 2 units higher than the cream ellipse and is slightly flatter,
            // so a cream rim stays visible along the front.
            Blob(p, 50, 18, 34, 7, pal::Teal);
            Disc(p, 60, 12, 4, pal::Red, 1.5f);
            break;
        case 2:  // Glass top on thin metal legs.
            Line(p, 18, 20, 12, 66, 3, pal::GreyDark);
            Line(p, 82, 20, 88, 66, 3, pal::GreyDark);
            Line(p, 30, 20, 38, 66, 3, pal::GreyDark);
            Line(p, 70, 20, 62, 66, 3, pal::GreyDark);
            Box(p, 4, 14, 92, 8, 2, pal::Glass);
            Line(p, 10, 16, 40, 16, 1.5f, pal::White);
            break;
        case 3:  // Farmhouse: thick dark top, turned legs.
            for (int side = 0; side < 2; ++side) {
                const float x = side ? 80.0f : 10.0f;
                Box(p, x, 22, 10, 44, 3, pal::WoodDark);
                Blob(p, x + 5, 40, 7, 4, pal::WoodDark, 2);
            }
            Box(p, 2, 8, 96, 16, 3, pal::WoodDark);
            // The seams fall at x 26, 50 and 74, which splits the top, from 2 to 98, into four
            // planks of 24.
            for (int i = 1; i < 4; ++i)
                Line(p, i * 24.0f + 2, 8, i * 24.0f + 2, 24, 1.5f, pal::Chocolate);
            break;
        default:  // Marble island.
            Box(p, 10, 22, 80, 44, 3, pal::Navy);
            Box(p, 16, 30, 30, 30, 2, Lighten(pal::Navy, 0.15f), 2);
            Box(p, 54, 30, 30, 30, 2, Lighten(pal::Navy, 0.15f), 2);
            Box(p, 4, 12, 92, 12, 2, pal::Porcelain);
            Curve(p, {10, 16}, {30, 22}, {56, 14}, 1, pal::Grey);
            break;
    }
}

// The size must match the coordinates its function draws in, and the count must match that
// function's remainder: a smaller count would leave the last variants out, a larger one would list
// repeats. Each row keeps the default first number, 1.
constexpr Category kKitchen[] = {
    {"kitchen", "fridge1", "fridge1", {70, 130}, 5, &Fridge},
    {"kitchen", "window", "window", {100, 100}, 5, &Window},
    {"kitchen", "table", "table", {100, 70}, 5, &Table},
};

}  // namespace

// The span points at a constant array that lasts for the whole run, so callers may keep it.
std::span<const Category> Kitchen() {
    return kKitchen;
}

}  // namespace art::furniture
