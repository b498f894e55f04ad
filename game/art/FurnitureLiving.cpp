// The living room: television, rug, wallpaper, floor, framed picture and decoration.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "game/art/FurnitureDrawings.h"
#include "game/art/Shapes.h"

namespace art::furniture {
namespace {

constexpr float kPi = glm::pi<float>();
// These two colours are shared by the box set and the flat screen; the other sets pass their own
// to Pane.
const eng::Color kScreenTop = Hex(0x6FA8DC);
const eng::Color kScreenBottom = Hex(0x2E4A7A);

// 100 x 80.
void Tv(eng::Painter& p, int v) {
    // The remainder wraps the variants, so 6 draws the flat screen again, and 4 is the one that
    // reaches the default branch.
    switch (v % 5) {
        case 0:  // Box TV: a deep set with rabbit ears and knobs.
            Line(p, 50, 14, 34, 2, 2.5f, pal::GreyDark);
            Line(p, 50, 14, 66, 2, 2.5f, pal::GreyDark);
            Box(p, 12, 14, 76, 56, 10, pal::Grey);
            // The screen stops at x 68 although the case runs to 88, which leaves a strip for the
            // knobs centred on 78.
            Pane(p, 18, 20, 50, 44, 10, kScreenTop, kScreenBottom);
            Disc(p, 78, 30, 4, pal::GreyDark, 2);
            Disc(p, 78, 44, 4, pal::GreyDark, 2);
            Box(p, 22, 70, 10, 6, 2, pal::GreyDark, 2);
            Box(p, 68, 70, 10, 6, 2, pal::GreyDark, 2);
            break;
        case 1:  // Flat screen on a foot.
            Box(p, 44, 62, 12, 10, 1, pal::GreyDark, 2);
            Box(p, 30, 70, 40, 6, 3, pal::GreyDark, 2);
            // The case has no outline because it is ink itself. The pane is 3 units smaller on
            // every side, and that margin forms the bezel. The stand is painted earlier so that
            // the case covers the top of its stem.
            Box(p, 4, 8, 92, 56, 3, pal::Ink, 0);
            Pane(p, 7, 11, 86, 50, 2, kScreenTop, kScreenBottom);
            break;
        case 2:  // Retro wood TV on legs.
            Line(p, 24, 64, 18, 78, 4, pal::WoodDark);
            Line(p, 76, 64, 82, 78, 4, pal::WoodDark);
            Box(p, 8, 8, 84, 58, 8, pal::Wood);
            Pane(p, 14, 14, 52, 46, 16, Hex(0x9CC8A8), Hex(0x3E6B55));
            // Four slats at y 16, 21, 26 and 31 make the speaker. The knobs below are centred on
            // 79, the middle of the slats.
            for (int i = 0; i < 4; ++i)
                Line(p, 72, 16 + i * 5.0f, 86, 16 + i * 5.0f, 1.6f, pal::WoodDark);
            Disc(p, 79, 44, 5, pal::Gold, 2);
            Disc(p, 79, 56, 3.5f, pal::Gold, 2);
            break;
        case 3:  // Cinema screen between red curtains.
            Box(p, 2, 4, 96, 66, 2, pal::Ink, 0);
            Pane(p, 6, 8, 88, 58, 1, pal::Cream, pal::Sand);
            // The curtains are mirror images about x 50, so a change to one needs 100 minus x in
            // the other. They are painted over the screen's sides, and the gold rail comes last to
            // cover their tops.
            Shape(p, {{2, 4}, {22, 4}, {16, 36}, {22, 70}, {2, 70}}, pal::Cherry);
            Shape(p, {{98, 4}, {78, 4}, {84, 36}, {78, 70}, {98, 70}}, pal::Cherry);
            Box(p, 0, 0, 100, 8, 2, pal::Gold);
            break;
        default:  // Smart wall TV: a thin panel showing app tiles.
            Box(p, 2, 6, 96, 62, 2, pal::Ink, 0);
            Pane(p, 4, 8, 92, 58, 1, Hex(0x3D3A6B), Hex(0x1F1D3A));
            {
                const eng::Color tiles[] = {pal::Red,   pal::Teal,   pal::Yellow,
                                            pal::Lilac, pal::Orange, pal::Green};
                // The remainder gives the column and the division the row. Tile 4, the orange one,
                // is in column 1 of row 1 and starts at (39, 38).
                for (int i = 0; i < 6; ++i)
                    Box(p, 12 + (i % 3) * 27.0f, 16 + (i / 3) * 22.0f, 22, 17, 4, tiles[i], 1.5f);
            }
            Disc(p, 50, 72, 2, pal::Teal, 0);
            break;
    }
}

// 100 x 50, seen from the front and above.
void Carpet(eng::Painter& p, int v) {
    switch (v % 5) {
        case 0:
            Box(p, 4, 6, 92, 38, 8, pal::Sand);
            Box(p, 10, 11, 80, 28, 5, Shade(pal::Sand, 0.08f), 1.5f);
            break;
        case 1: {
            Box(p, 4, 6, 92, 38, 4, pal::Cream);
            const eng::Color stripes[] = {pal::Teal, pal::Orange, pal::Teal};
            for (int i = 0; i < 3; ++i)
                Box(p, 4, 11 + i * 12.0f, 92, 5, 0, stripes[i], 0);
            // The stripes run the full width with no outline and paint over the inner half of the
            // rug's border at both sides, so the border is stroked once more on top.
            p.NewPath();
            p.RoundedRect(4, 6, 92, 38, 4);
            p.Stroke(pal::Ink, kLine);
            break;
        }
        case 2:
            Blob(p, 50, 25, 46, 20, pal::Mint);
            for (int i = 0; i < 5; ++i) {
                // Flowers zigzag: even ones sit at y 32 and odd ones at 18, with 16 units between
                // centres.
                const float x = 18 + i * 16.0f, y = (i % 2) ? 18.0f : 32.0f;
                for (int k = 0; k < 5; ++k) {
                    // Five petals stand 72 degrees apart. They spread 4 units sideways but only 3
                    // vertically, which flattens the flower to suit a rug seen at an angle.
                    const float a = k * 2 * kPi / 5;
                    Blob(p, x + 4 * std::cos(a), y + 3 * std::sin(a), 3, 2.2f, pal::Rose, 0);
                }
                Disc(p, x, y, 2, pal::Yellow, 0);
            }
            break;
        case 3:  // Persian carpet: border, medallion, fringe.
            // Twelve threads per side run from x 6 to 94. They end at y 6 and 44, exactly on the
            // edges of the carpet painted over them next.
            for (int i = 0; i < 12; ++i) {
                Line(p, 6 + i * 8.0f, 2, 6 + i * 8.0f, 6, 1.5f, pal::Cream);
                Line(p, 6 + i * 8.0f, 44, 6 + i * 8.0f, 48, 1.5f, pal::Cream);
            }
            Box(p, 4, 6, 92, 38, 1, pal::Cherry);
            Box(p, 10, 11, 80, 28, 1, Hex(0x2F3E6B), 2);
            p.NewPath();
            p.Polygon({{50, 13}, {72, 25}, {50, 37}, {28, 25}});
            FillOutlined(p, pal::Gold, 2);
            Disc(p, 50, 25, 4, pal::Cherry, 1.5f);
            break;
        default:  // Cloud rug.
            p.NewPath();
            // Four curves run from the lower left over the top to (86, 40), and closing the path
            // gives the flat bottom. Each curve begins where the last one ended, so moving a joint
            // reshapes the bumps on both sides of it.
            p.MoveTo(14, 40);
            p.CurveTo(0, 40, 2, 20, 16, 22);
            p.CurveTo(18, 6, 40, 6, 44, 16);
            p.CurveTo(52, 2, 74, 4, 76, 18);
            p.CurveTo(96, 14, 100, 38, 86, 40);
            p.ClosePath();
            FillOutlined(p, pal::Sky);
            Shine(p, 40, 20, 12, 4);
            break;
    }
}

// 100 x 100 wallpaper swatches that tile.
void Wall(eng::Painter& p, int v) {
    // Everything in the swatch is clipped to its square, because bricks run past the edges. Save
    // and Restore must stay paired so that the clip does not reach whatever is drawn next.
    p.Save();
    p.NewPath();
    p.Rectangle(0, 0, 100, 100);
    p.Clip();
    switch (v % 5) {
        case 0:
            p.NewPath();
            p.Rectangle(0, 0, 100, 100);
            p.Fill(pal::Cream);
            Speckles(p, 0, 0, 100, 100, 30, 0.8f, pal::Sand, 5);
            break;
        case 1:
            p.NewPath();
            p.Rectangle(0, 0, 100, 100);
            p.Fill(pal::Sky);
            for (int i = 0; i < 3; ++i) {
                // The clouds sit at (20, 20), (52, 64) and (84, 20). The last one's right puff
                // ends at x 99, so none is cut at the swatch's edge.
                const float x = 20 + i * 32.0f, y = 20 + (i % 2) * 44.0f;
                Blob(p, x, y, 12, 6, pal::White, 0);
                Blob(p, x + 7, y - 4, 8, 6, pal::White, 0);
            }
            break;
        case 2:
            // An even number of stripes starts with rose and ends with white, so the alternation
            // carries on into the next copy.
            for (int i = 0; i < 10; ++i) {
                p.NewPath();
                p.Rectangle(i * 10.0f, 0, 10, 100);
                p.Fill((i % 2) ? pal::White : pal::Rose);
            }
            break;
        case 3:
            p.NewPath();
            p.Rectangle(0, 0, 100, 100);
            p.Fill(Hex(0xE4D3C0));
            for (int row = 0; row < 8; ++row)
                for (int col = -1; col < 4; ++col) {
                    const float x = col * 30.0f + ((row % 2) ? 15.0f : 0.0f);
                    // Each brick is 2 units smaller than its cell of 30 by 12.5, and the
                    // background shows through as mortar. Eight rows fill 100 exactly, and the
                    // even count keeps the shift regular from one copy to the one below.
                    Box(p, x + 1, row * 12.5f + 1, 28, 10.5f, 1.5f, Hex(0xC0623F), 1.2f);
                }
            break;
        default:
            p.NewPath();
            p.Rectangle(0, 0, 100, 100);
            p.Fill(pal::Navy);
            {
                // Each row holds the centre and the outer radius of a star; the inner radius is
                // 45% of that, so 5 gives 2.25. Every star lies fully inside the square.
                const float stars[][3] = {{16, 18, 5}, {60, 12, 3}, {84, 40, 5},   {36, 54, 4},
                                          {70, 78, 5}, {14, 84, 3}, {50, 90, 2.5f}};
                for (auto& s : stars) {
                    StarPath(p, s[0], s[1], s[2], s[2] * 0.45f, 5);
                    p.Fill(pal::Yellow);
                }
            }
            break;
    }
    p.Restore();
}

// 100 x 100 floor swatches that tile.
void Floor(eng::Painter& p, int v) {
    p.Save();
    p.NewPath();
    p.Rectangle(0, 0, 100, 100);
    p.Clip();
    switch (v % 5) {
        case 0:
            for (int i = 0; i < 5; ++i) {
                Box(p, 0, i * 20.0f, 100, 20, 0, i % 2 ? pal::Wood : Lighten(pal::Wood, 0.08f),
                    1.5f);
                // Multiplying by 37 and wrapping at 100 scatters the board ends without random
                // numbers: 0, 37, 74, 11 and 48 from the top row down.
                Line(p, (i * 37) % 100 + 0.0f, i * 20.0f, (i * 37) % 100 + 0.0f, i * 20 + 20.0f,
                     1.5f, pal::Ink);
            }
            break;
        case 1:
            // Four squares each way is an even count, so cream still meets ink where two copies
            // touch.
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col)
                    Box(p, col * 25.0f, row * 25.0f, 25, 25, 0,
                        (row + col) % 2 ? pal::Ink : pal::Cream, 0);
            break;
        case 2:
            p.NewPath();
            p.Rectangle(0, 0, 100, 100);
            p.Fill(pal::Porcelain);
            Curve(p, {0, 20}, {40, 40}, {100, 10}, 1.5f, pal::Grey);
            Curve(p, {10, 100}, {40, 50}, {100, 70}, 1.5f, pal::Grey);
            Curve(p, {40, 40}, {60, 60}, {60, 100}, 1.0f, pal::Grey);
            // The joints are painted after the veins and divide the swatch into four slabs of 50.
            Line(p, 50, 0, 50, 100, 1, pal::Sand);
            Line(p, 0, 50, 100, 50, 1, pal::Sand);
            break;
        case 3:  // Herringbone parquet.
            p.NewPath();
            p.Rectangle(0, 0, 100, 100);
            p.Fill(pal::WoodDark);
            for (int row = -1; row < 6; ++row)
                for (int col = 0; col < 5; ++col) {
                    // Each step draws a V that is 20 wide and 10 deep, and odd columns sit half a
                    // step lower. Column 1 of row 0 goes from (20, 10) down to (30, 20) and up to
                    // (40, 10). Rows outside the square fall to the clip.
                    const float x = col * 20.0f, y = row * 20.0f + (col % 2) * 10.0f;
                    Line(p, x, y, x + 10, y + 10, 1.2f, pal::Chocolate);
                    Line(p, x + 10, y + 10, x + 20, y, 1.2f, pal::Chocolate);
                }
            break;
        default: {
            const eng::Color planks[] = {pal::Red, pal::Orange, pal::Yellow, pal::Green, pal::Blue};
            for (int i = 0; i < 5; ++i)
                Box(p, 0, i * 20.0f, 100, 20, 0, planks[i], 1.5f);
            break;
        }
    }
    p.Restore();
}

// 80 x 100, framed.
void Picture(eng::Painter& p, int v) {
    // One wood per variant, indexed directly by the remainder. A new variant needs an entry here
    // as well as a case below, and v must not be negative.
    const eng::Color woods[] = {pal::Wood, pal::Gold, pal::WoodDark, pal::Ink, pal::GoldDark};
    Frame(p, 4, 4, 72, 92, woods[v % 5]);
    p.Save();
    p.NewPath();
    // This is the mat that Frame leaves: 4 + 5 = 9 for the corner, 72 - 10 = 62 and 92 - 10 = 82
    // for the size. If the frame moves, these numbers must follow, along with the backgrounds and
    // the final outline. The scenes overrun the mat and rely on this clip.
    p.Rectangle(9, 9, 62, 82);
    p.Clip();
    switch (v % 5) {
        case 0:  // Sunflower.
            p.NewPath();
            p.Rectangle(9, 9, 62, 82);
            p.Fill(pal::Sky);
            Line(p, 40, 50, 40, 92, 4, pal::GreenDark);
            // Twelve petals stand 30 degrees apart, 12 units from the centre. They cover the top
            // of the stem, and the brown disc is painted last to hide their inner ends.
            for (int k = 0; k < 12; ++k) {
                const float a = k * 2 * kPi / 12;
                Blob(p, 40 + 12 * std::cos(a), 40 + 12 * std::sin(a), 5, 5, pal::Yellow, 1.5f);
            }
            Disc(p, 40, 40, 9, pal::Chocolate, 2);
            break;
        case 1:  // Mountain lake.
            p.NewPath();
            p.Rectangle(9, 9, 62, 82);
            p.Fill(Lighten(pal::Sky, 0.3f));
            Shape(p, {{4, 66}, {28, 28}, {44, 52}, {56, 36}, {80, 66}}, pal::GreyDark, 2);
            // The snow shares the peak at (28, 28), and its lower corners lie on the two slopes,
            // so it must move with the mountain. The water painted next hides the mountain's base.
            Shape(p, {{24, 34}, {28, 28}, {32, 34}}, pal::White, 0);
            Box(p, 4, 64, 80, 30, 0, pal::Teal, 2);
            Line(p, 20, 74, 36, 74, 1.5f, pal::White);
            break;
        case 2:  // Cat portrait.
            p.NewPath();
            p.Rectangle(9, 9, 62, 82);
            p.Fill(pal::Rose);
            Shape(p, {{22, 40}, {24, 22}, {36, 32}}, pal::GreyDark, 2);
            Shape(p, {{58, 40}, {56, 22}, {44, 32}}, pal::GreyDark, 2);
            // The head is painted after the ears to cover their bases. The body follows and
            // reaches far below the mat, where the clip cuts it.
            Blob(p, 40, 46, 20, 17, pal::GreyDark);
            Blob(p, 40, 90, 24, 28, pal::GreyDark);
            Disc(p, 33, 44, 3, pal::Yellow, 1.2f);
            Disc(p, 47, 44, 3, pal::Yellow, 1.2f);
            Shape(p, {{38, 52}, {42, 52}, {40, 55}}, pal::Pink, 1);
            break;
        case 3:  // Abstract shapes.
            p.NewPath();
            p.Rectangle(9, 9, 62, 82);
            p.Fill(pal::Cream);
            Disc(p, 28, 30, 12, pal::Red);
            Shape(p, {{40, 80}, {66, 80}, {53, 50}}, pal::Blue);
            Box(p, 14, 56, 22, 22, 0, pal::Yellow);
            Curve(p, {44, 20}, {70, 30}, {50, 44}, 3, pal::Ink);
            break;
        default:  // Golden sunset over the sea.
            p.NewPath();
            p.Rectangle(9, 9, 62, 82);
            // The gradient ends at y 60, where the sea begins, so full gold meets the horizon.
            // Orange peaks at 9 + 0.6 * 51, about y 40.
            p.Fill(eng::Gradient::Linear(
                {0, 9}, {0, 60}, {{0.0f, pal::Purple}, {0.6f, pal::Orange}, {1.0f, pal::Gold}}));
            Disc(p, 40, 60, 14, pal::Yellow, 0);
            // The sun is centred on the horizon, and the sea painted over it hides the lower half.
            // The gleams below widen from 20 to 28 to 36 units as they come nearer.
            Box(p, 4, 60, 80, 40, 0, pal::Navy, 0);
            for (int i = 0; i < 3; ++i)
                Line(p, 30 - i * 4.0f, 66 + i * 7.0f, 50 + i * 4.0f, 66 + i * 7.0f, 2, pal::Gold);
            break;
    }
    // The clip ends before the outline, since it follows the same rectangle and would otherwise
    // lose its outer half.
    p.Restore();
    p.NewPath();
    p.Rectangle(9, 9, 62, 82);
    p.Stroke(pal::Ink, 2);
}

// 60 x 100 decorations standing on the floor or a shelf.
void Decoration(eng::Painter& p, int v) {
    GroundShadow(p, 30, 96, 24, 3);
    switch (v % 5) {
        case 0:  // Potted fern.
            // Seven fronds fan out from one root. The middle tip is highest, at (30, 14), and the
            // outermost reach (0, 38) and (60, 38). A negative odd i leaves -1, which still counts
            // as true, so the colours alternate on both sides. The pot is painted later and hides
            // the root.
            for (int i = -3; i <= 3; ++i)
                Curve(p, {30, 66}, {30 + i * 6.0f, 30}, {30 + i * 10.0f, 14 + std::abs(i) * 8.0f},
                      5, i % 2 ? pal::Green : pal::GreenDark);
            Shape(p, {{14, 64}, {46, 64}, {42, 96}, {18, 96}}, Hex(0xC8704A));
            Box(p, 12, 62, 36, 8, 2, Shade(Hex(0xC8704A), 0.1f));
            break;
        case 1:  // Flower vase.
            // All stems start at (30, 60), below the vase's mouth at y 56, so the vase painted
            // afterwards hides where they meet.
            for (int i = 0; i < 3; ++i) {
                const float x = 18 + i * 12.0f, y = 20 + (i % 2) * 8.0f;
                Line(p, 30, 60, x, y, 2.5f, pal::GreenDark);
                p.NewPath();
                StarPath(p, x, y, 8, 4, 5);
                FillOutlined(p, i == 1 ? pal::Yellow : pal::Rose, 2);
            }
            p.NewPath();
            p.MoveTo(22, 56);
            p.LineTo(38, 56);
            // The two side curves mirror each other about x 30, one running down and the other up.
            // A control point changed on one side needs its partner changed too: 52 pairs with 8
            // and 48 with 12.
            p.CurveTo(52, 70, 48, 94, 38, 96);
            p.LineTo(22, 96);
            p.CurveTo(12, 94, 8, 70, 22, 56);
            p.ClosePath();
            FillOutlined(p, pal::Blue);
            Shine(p, 20, 74, 2.5f, 8);
            break;
        case 2:  // Globe.
            Line(p, 30, 64, 30, 94, 3, pal::WoodDark);
            Box(p, 16, 90, 28, 6, 3, pal::WoodDark);
            Disc(p, 30, 40, 24, pal::Sky);
            Blob(p, 22, 34, 8, 10, pal::Green, 2);
            Blob(p, 40, 48, 7, 6, pal::Green, 2);
            p.NewPath();
            // The gold arm is an open arc, 4 units outside the globe. It runs from the upper
            // right, round the right side and underneath, to the lower left.
            p.Arc(30, 40, 28, -0.6f, 2.2f);
            p.Stroke(pal::Gold, 3);
            break;
        case 3:  // Aquarium.
            Box(p, 8, 80, 44, 16, 2, pal::WoodDark);
            Box(p, 4, 30, 52, 50, 4, Hex(0x8FD3E8, 0.9f));
            Box(p, 4, 30, 52, 8, 2, pal::GreyDark);
            Shape(p, {{20, 56}, {32, 50}, {32, 62}}, pal::Orange, 2);
            Blob(p, 34, 56, 8, 6, pal::Orange, 2);
            Disc(p, 38, 55, 1.2f, pal::Ink, 0);
            Curve(p, {12, 80}, {8, 66}, {14, 56}, 3, pal::Green);
            Curve(p, {48, 80}, {52, 70}, {46, 62}, 3, pal::Green);
            Disc(p, 44, 42, 2, pal::White, 1);
            Disc(p, 46, 36, 1.5f, pal::White, 1);
            break;
        default:  // Grandfather clock.
            Box(p, 12, 4, 36, 92, 6, pal::WoodDark);
            Disc(p, 30, 24, 13, pal::Cream);
            // Both hands start at the face's centre and stay inside its radius of 13.
            Line(p, 30, 24, 30, 15, 2, pal::Ink);
            Line(p, 30, 24, 36, 27, 2, pal::Ink);
            Box(p, 20, 42, 20, 44, 3, Hex(0x3A2A20));
            Line(p, 30, 44, 30, 74, 1.5f, pal::Gold);
            Disc(p, 30, 76, 5, pal::Gold, 2);
            break;
    }
}

// Each size is the canvas that its function's coordinates assume, and each count equals the 5 used
// in that function's remainder. Adding a variant means changing both.
constexpr Category kLiving[] = {
    {"living-room", "tv", "tv", {100, 80}, 5, &Tv},
    {"living-room", "carpet", "carpet", {100, 50}, 5, &Carpet},
    {"living-room", "wall", "wall", {100, 100}, 5, &Wall},
    {"living-room", "floor", "floor", {100, 100}, 5, &Floor},
    {"living-room", "picture", "picture", {80, 100}, 5, &Picture},
    {"living-room", "ukrasi", "ukrasi", {60, 100}, 5, &Decoration},
};

}  // namespace

// Returns a view of the constant table without copying it.
std::span<const Category> LivingRoom() {
    return kLiving;
}

}  // namespace art::furniture
