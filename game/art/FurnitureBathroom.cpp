// The bathroom: wall tiles, toilet, bath mat and shower curtain.
#include <cmath>

#include "game/art/FurnitureDrawings.h"
#include "game/art/Shapes.h"

namespace art::furniture {
namespace {

// The fan opens upwards from a hinge at 0.4 s below the given centre. Its angles run from 3.6 to
// 5.8, and 4.71 is straight up because y grows downwards.
void Shell(eng::Painter& p, float x, float y, float s) {
    p.NewPath();
    WedgePath(p, x, y + s * 0.4f, s, 3.6f, 5.8f);
    FillOutlined(p, pal::Peach, 1.5f);
    for (int i = 0; i < 4; ++i) {
        // The fan spans 2.2 radians, so four ribs get 0.55 each and sit in the middle of their
        // share: the first is at 3.875. At 0.9 of the radius they stop short of the rim.
        const float a = 3.6f + (i + 0.5f) * 0.55f;
        Line(p, x, y + s * 0.4f, x + s * 0.9f * std::cos(a), y + s * 0.4f + s * 0.9f * std::sin(a),
             1, Shade(pal::Peach, 0.25f));
    }
}

// 100 x 100 tiles that repeat.
void Tile(eng::Painter& p, int v) {
    p.Save();
    p.NewPath();
    p.Rectangle(0, 0, 100, 100);
    // Nothing may be painted past the square, or it would show on the neighbouring copy when the
    // tile repeats.
    p.Clip();
    // Variants arrive already wrapped to 0 to 4, so the default case is the fifth design. A
    // negative v would land there too.
    switch (v % 5) {
        case 0:
            // The remainder gives the column and the integer division the row, so i = 3 sits at
            // (51, 51). The margin of 1 leaves a joint of 2 between tiles, and the same joint
            // where two copies of the picture meet.
            for (int i = 0; i < 4; ++i)
                Box(p, (i % 2) * 50.0f + 1, (i / 2) * 50.0f + 1, 48, 48, 3, pal::Porcelain, 1.5f);
            break;
        case 1: {
            const eng::Color blues[] = {pal::Sky, pal::Blue, pal::Teal, Lighten(pal::Blue, 0.4f)};
            // A fixed start value makes the mosaic look random yet come out the same at every
            // redraw.
            unsigned s = 7;
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 8; ++col) {
                    // A linear congruential step; unsigned overflow simply wraps. The colour comes
                    // from the upper bits because the lowest bits of such a generator repeat after
                    // a few steps. With 32-bit arithmetic the first value is 3429651764, shifted
                    // 52332, remainder 0: the first stone is Sky.
                    s = s * 1103515245u + 12345u;
                    Box(p, col * 12.5f + 0.6f, row * 12.5f + 0.6f, 11.3f, 11.3f, 1.5f,
                        blues[(s >> 16) % 4], 0);
                }
            break;
        }
        case 2:
            for (int i = 0; i < 4; ++i) {
                const float x = (i % 2) * 50.0f, y = (i / 2) * 50.0f;
                Box(p, x + 1, y + 1, 48, 48, 3, Lighten(pal::Mint, 0.4f), 1.5f);
                Shell(p, x + 25, y + 25, 13);
            }
            break;
        case 3:
            // Four squares a side, an even number, keeps the checkerboard going across copies: the
            // last column and the next copy's first always differ in colour.
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col)
                    Box(p, col * 25.0f, row * 25.0f, 25, 25, 0,
                        (row + col) % 2 ? pal::Navy : pal::White, 0);
            break;
        default:
            for (int i = 0; i < 4; ++i) {
                const float x = (i % 2) * 50.0f, y = (i / 2) * 50.0f;
                p.NewPath();
                p.RoundedRect(x + 1, y + 1, 48, 48, 3);
                // FillPreserve keeps the path, so the stroke after it can outline the same rounded
                // square. The gradient is placed per tile, from its top left to its bottom right
                // corner.
                p.FillPreserve(eng::Gradient::Linear({x, y}, {x + 50, y + 50},
                                                     {{0.0f, pal::Yellow}, {1.0f, pal::GoldDark}}));
                p.Stroke(pal::Ink, 1.5f);
                Shine(p, x + 14, y + 12, 6, 2);
            }
            break;
    }
    p.Restore();
}

// 70 x 100, seen from the front.
void Toilet(eng::Painter& p, int v) {
    GroundShadow(p, 35, 96, 28, 3);
    switch (v % 5) {
        case 0:    // Classic.
        case 1: {  // The same bowl with a wooden seat.
            Box(p, 14, 6, 42, 36, 6, pal::Porcelain);
            Box(p, 46, 12, 8, 5, 2, pal::Grey, 1.5f);
            Shape(p, {{24, 60}, {46, 60}, {50, 94}, {20, 94}}, pal::Porcelain);
            // The remainder is 0 for the classic toilet and 1 for the wooden one, so it serves as
            // the switch for the seat colour here and for the inner ring below.
            const eng::Color seat = (v % 5) ? pal::Wood : pal::White;
            Blob(p, 35, 56, 30, 10, seat);
            Blob(p, 35, 55, 21, 6, (v % 5) ? pal::WoodDark : pal::Sky, 2);
            // Drawn last to hide the seam between the tank, which ends at y 42, and the seat,
            // whose top is at 46.
            Box(p, 8, 40, 54, 8, 4, seat);
            break;
        }
        case 2:  // Modern: square, hung on the wall.
            Box(p, 10, 4, 50, 10, 2, pal::Grey);
            Disc(p, 35, 9, 3, pal::White, 1.5f);
            Box(p, 12, 44, 46, 34, 12, pal::Porcelain);
            Box(p, 10, 40, 50, 8, 3, pal::GreyDark);
            // The pipe fills the gap from the wall panel's lower edge at 14 to the lid at 40.
            Line(p, 35, 14, 35, 40, 2, pal::Grey);
            break;
        case 3:  // Royal throne: gold frame, red velvet back.
            Box(p, 8, 2, 54, 48, 14, pal::Gold);
            Box(p, 16, 10, 38, 36, 10, pal::Cherry);
            p.NewPath();
            StarPath(p, 35, 6, 7, 3, 5);
            FillOutlined(p, pal::Yellow, 1.5f);
            Shape(p, {{22, 62}, {48, 62}, {52, 94}, {18, 94}}, pal::Gold);
            Blob(p, 35, 58, 30, 9, pal::Cherry);
            Blob(p, 35, 57, 20, 5, pal::Porcelain, 2);
            break;
        default:  // Rocket: a tank with fins and a window.
            // Fins first: their inner edges lie exactly on the body's sides at x 14 and 56, and
            // the body's outline then closes the joint.
            Shape(p, {{14, 42}, {4, 50}, {14, 30}}, pal::Red);
            Shape(p, {{56, 42}, {66, 50}, {56, 30}}, pal::Red);
            p.NewPath();
            p.MoveTo(14, 44);
            p.LineTo(14, 20);
            p.CurveTo(14, 8, 28, 2, 35, 0);
            p.CurveTo(42, 2, 56, 8, 56, 20);
            p.LineTo(56, 44);
            p.ClosePath();
            FillOutlined(p, pal::Porcelain);
            Disc(p, 35, 22, 7, pal::Sky);
            Shape(p, {{24, 60}, {46, 60}, {50, 94}, {20, 94}}, pal::Porcelain);
            Blob(p, 35, 56, 30, 10, pal::Grey);
            Blob(p, 35, 55, 21, 6, pal::Sky, 2);
            break;
    }
}

// 100 x 50 bath mats.
void BathMat(eng::Painter& p, int v) {
    switch (v % 5) {
        case 0:
            Box(p, 6, 8, 88, 34, 8, pal::Blue);
            Box(p, 12, 13, 76, 24, 5, Lighten(pal::Blue, 0.25f), 1.5f);
            break;
        case 1:  // A yellow duck.
            Blob(p, 46, 30, 34, 16, pal::Yellow);
            Disc(p, 74, 18, 12, pal::Yellow);
            Shape(p, {{84, 18}, {96, 20}, {84, 24}}, pal::Orange, 2);
            Disc(p, 76, 15, 2, pal::Ink, 0);
            Curve(p, {30, 28}, {44, 40}, {56, 26}, 2, Shade(pal::Yellow, 0.25f));
            break;
        case 2: {
            // Each row is x, y and the two radii.
            const float pebbles[][4] = {{16, 22, 10, 7}, {36, 32, 11, 8}, {56, 20, 12, 8},
                                        {76, 30, 11, 9}, {90, 18, 7, 6},  {24, 38, 7, 5}};
            const eng::Color greys[] = {pal::Grey, pal::GreyDark, pal::Sand};
            // The loop's 6 has to equal the number of rows above. Three greys are dealt out in
            // turn, so pebbles 0 and 3 share a colour.
            for (int i = 0; i < 6; ++i)
                Blob(p, pebbles[i][0], pebbles[i][1], pebbles[i][2], pebbles[i][3], greys[i % 3],
                     2);
            break;
        }
        case 3: {  // Fluffy: a shaggy edge all round.
            std::vector<glm::vec2> pts;
            // One point every 10 degrees, alternately on the mat's ellipse and 12 percent outside
            // it. The number of points must stay even, or two equal radii would meet where the
            // shape closes. The first point, at x 99.3, is the widest and still fits into 100.
            for (int i = 0; i < 36; ++i) {
                const float a = i * 6.2832f / 36;
                const float r = (i % 2) ? 1.0f : 1.12f;
                pts.push_back({50 + 44 * r * std::cos(a), 25 + 20 * r * std::sin(a)});
            }
            Shape(p, pts, pal::Rose, 2);
            Blob(p, 50, 25, 30, 12, Lighten(pal::Rose, 0.3f), 0);
            break;
        }
        default:
            Box(p, 6, 8, 88, 34, 6, pal::Teal);
            for (int i = 0; i < 3; ++i) {
                p.NewPath();
                for (int k = 0; k <= 8; ++k) {
                    // Nine points from x 10 to 90 that swing 3 up and down around the row's
                    // middle: the first wave goes 19, 13, 19 and so on. The first point has to
                    // open the path before lines can be added.
                    const float x = 10 + k * 10.0f, y = 16 + i * 9 + ((k % 2) ? -3.0f : 3.0f);
                    if (k == 0)
                        p.MoveTo(x, y);
                    else
                        p.LineTo(x, y);
                }
                p.SetLineJoin(eng::LineJoin::Round);
                p.Stroke(pal::White, 2.5f);
            }
            break;
    }
}

// 80 x 120: a curtain hung from a rod with rings.
void Curtain(eng::Painter& p, int v) {
    const eng::Color base[] = {Hex(0xE8F4FA, 0.75f), pal::Sky, pal::White, pal::White, pal::Mint};
    p.NewPath();
    p.MoveTo(6, 10);
    p.LineTo(74, 10);
    // The hem runs back from right to left in six steps. Even points hang at y 118 and odd ones at
    // 112, which gives the wavy edge and stays inside the height of 120.
    for (int i = 0; i <= 6; ++i)
        p.LineTo(74 - i * 68.0f / 6, 116 + ((i % 2) ? -4.0f : 2.0f));
    p.ClosePath();
    p.SetLineJoin(eng::LineJoin::Round);
    // The path is kept for the ink line that follows.
    p.FillPreserve(base[v % 5]);
    p.Stroke(pal::Ink, kLine);
    p.Save();
    p.NewPath();
    // Patterns are laid out without regard to the sides and are cut here. In the polka dots, the
    // last dot of an odd row is centred at x 75, already past the curtain's edge at 74.
    p.Rectangle(6, 10, 68, 104);
    p.Clip();
    switch (v % 5) {
        case 0:
            break;
        case 1:  // Fish.
            for (int i = 0; i < 5; ++i) {
                // The fish swim in two staggered columns, at x 20 and 54, each 19 lower than the
                // one before.
                const float x = 20 + (i % 2) * 34.0f, y = 26 + i * 19.0f;
                Blob(p, x, y, 8, 5, pal::Orange, 1.5f);
                Shape(p, {{x - 8, y}, {x - 14, y - 5}, {x - 14, y + 5}}, pal::Orange, 1.5f);
            }
            break;
        case 2:  // Polka dots.
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 4; ++col)
                    Disc(p, 12 + col * 18.0f + (row % 2) * 9.0f, 18 + row * 15.0f, 4, pal::Red, 0);
            break;
        case 3: {  // Rainbow.
            const eng::Color bands[] = {pal::Red,   pal::Orange, pal::Yellow,
                                        pal::Green, pal::Blue,   pal::Purple};
            // Six bands of 18 reach from y 10 to 118; the clip shortens the last one.
            for (int i = 0; i < 6; ++i)
                Box(p, 6, 10 + i * 18.0f, 68, 18, 0, bands[i], 0);
            break;
        }
        default:  // Starfish.
            for (int i = 0; i < 4; ++i) {
                StarPath(p, 22 + (i % 2) * 34.0f, 30 + i * 24.0f, 9, 4, 5, 0.3f * i);
                FillOutlined(p, pal::Peach, 1.5f);
            }
            break;
    }
    p.Restore();
    // The folds come after Restore, on top of the pattern, at x 23, 40 and 57. They are a darker
    // shade of the curtain's own base colour.
    for (int i = 1; i < 4; ++i)
        Line(p, 6 + i * 17.0f, 14, 6 + i * 17.0f, 110, 1.5f, Shade(base[v % 5], 0.15f));
    // Rod and rings go last so that they lie over the curtain's top edge at y 10.
    Line(p, 2, 6, 78, 6, 4, pal::GreyDark);
    for (int i = 0; i < 5; ++i) {
        p.NewPath();
        p.Circle(10 + i * 15.0f, 9, 3);
        p.Stroke(pal::Grey, 2);
    }
}

// The second name is the category, the third the kind used in item ids, and they can differ:
// "wc-tiles-1" finds the category "tile". The 5 must agree with the cases in the draw function,
// since callers wrap variants by it.
constexpr Category kBathroom[] = {
    {"wc", "tile", "tiles", {100, 100}, 5, &Tile},
    {"wc", "toilet", "toilet", {70, 100}, 5, &Toilet},
    {"wc", "carpet", "carpet", {100, 50}, 5, &BathMat},
    {"wc", "curtain", "curtain", {80, 120}, 5, &Curtain},
};

}  // namespace

// A view of the constant table, with no copy made; row pointers taken from it stay valid while the
// program runs.
std::span<const Category> Bathroom() {
    return kBathroom;
}

}  // namespace art::furniture
