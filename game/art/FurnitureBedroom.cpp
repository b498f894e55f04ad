// The bedroom: lamp, bed, wall picture and sheets.
#include <cmath>

#include "game/art/FurnitureDrawings.h"
#include "game/art/Shapes.h"

namespace art::furniture {
namespace {

// 60 x 110.
void Lamp(eng::Painter& p, int v) {
    GroundShadow(p, 30, 106, 22, 3);
    // Foot and stand usually come before the shade, so that the shade hides the upper end of the
    // pole. The default case is the fifth lamp.
    switch (v % 5) {
        case 0:  // Bedside lamp: a shade on a turned foot.
            Line(p, 30, 50, 30, 96, 4, pal::WoodDark);
            Blob(p, 30, 100, 16, 5, pal::WoodDark);
            Shape(p, {{16, 14}, {44, 14}, {54, 52}, {6, 52}}, pal::Yellow);
            Line(p, 12, 46, 48, 46, 2, pal::Orange);
            break;
        case 1:  // Moon lamp.
            // The pole starts at y 70, exactly the lowest point of the moon disc (centre 44,
            // radius 26).
            Line(p, 30, 70, 30, 98, 3, pal::GreyDark);
            Blob(p, 30, 100, 14, 4, pal::GreyDark);
            Disc(p, 30, 44, 26, Hex(0xFFF1C1));
            // Craters have an outline width of 0, which makes them read as marks on the moon and
            // not as separate discs.
            Disc(p, 22, 36, 5, Hex(0xEBD9A0), 0);
            Disc(p, 38, 52, 7, Hex(0xEBD9A0), 0);
            Disc(p, 36, 30, 3, Hex(0xEBD9A0), 0);
            break;
        case 2:  // Lava lamp.
            Shape(p, {{16, 98}, {44, 98}, {38, 74}, {22, 74}}, pal::GreyDark);
            Shape(p, {{22, 74}, {38, 74}, {46, 30}, {14, 30}}, Hex(0x8A63C9, 0.9f));
            // The blobs are painted over the glass, not behind it, so its colour does not tint
            // them.
            Blob(p, 30, 62, 6, 7, pal::Orange, 1.5f);
            Blob(p, 26, 44, 5, 6, pal::Orange, 1.5f);
            Blob(p, 36, 36, 3, 4, pal::Orange, 1.5f);
            Shape(p, {{14, 30}, {46, 30}, {38, 12}, {22, 12}}, pal::GreyDark);
            break;
        case 3:  // Star projector: a dome with star holes.
            Box(p, 10, 86, 40, 14, 4, pal::Navy);
            p.NewPath();
            p.MoveTo(8, 86);
            // A cubic curve does not reach its control points: with them at y 44 the dome's top is
            // at 54.5. The star holes below, at y 60 and 70, therefore stay inside it.
            p.CurveTo(8, 44, 52, 44, 52, 86);
            p.ClosePath();
            FillOutlined(p, pal::Navy);
            for (int i = 0; i < 5; ++i) {
                StarPath(p, 16 + i * 7.0f, 70 - (i % 2) * 10.0f, 3, 1.3f, 5);
                p.Fill(pal::Yellow);
            }
            // These are the projected stars. They float above the dome at y 20 and 32, and the
            // lower alpha lets the background through like light on a wall.
            for (int i = 0; i < 3; ++i) {
                StarPath(p, 14 + i * 16.0f, 20 + (i % 2) * 12.0f, 4, 1.7f, 5);
                p.Fill(pal::Yellow.WithAlpha(0.8f));
            }
            break;
        default:  // Crystal lamp: a cut crystal foot and a white shade.
            p.NewPath();
            p.Polygon({{30, 50}, {42, 70}, {30, 96}, {18, 70}});
            FillOutlined(p, Hex(0xCDEBF7, 0.9f));
            // Two thin lines join opposite corners of the foot and make its facets.
            Line(p, 30, 50, 30, 96, 1.2f, pal::White);
            Line(p, 18, 70, 42, 70, 1.2f, pal::White);
            Blob(p, 30, 100, 12, 4, pal::Grey);
            Shape(p, {{14, 16}, {46, 16}, {52, 50}, {8, 50}}, pal::Cream);
            // Six beads from x 11 to 49, hung just under the shade's lower edge, which runs from 8
            // to 52 at y 50.
            for (int i = 0; i < 6; ++i)
                Disc(p, 11 + i * 7.6f, 54, 2, Hex(0xCDEBF7), 1);
            break;
    }
}

// 120 x 80: the bed frame (the sheets are drawn by "posteljina").
void Bed(eng::Painter& p, int v) {
    GroundShadow(p, 60, 77, 56, 3);
    switch (v % 5) {
        case 0:  // Wooden bed.
            // The headboard starts at y 10 and the footboard at 30. The rail is drawn after both,
            // so it overlaps their inner edges.
            Box(p, 4, 10, 18, 66, 4, pal::Wood);
            Box(p, 98, 30, 18, 46, 4, pal::Wood);
            Box(p, 12, 46, 96, 18, 3, pal::WoodDark);
            Box(p, 6, 64, 8, 12, 2, pal::WoodDark);
            Box(p, 106, 64, 8, 12, 2, pal::WoodDark);
            break;
        case 1: {  // Cloud bed.
            const float puffs[][3] = {
                {18, 36, 16}, {38, 24, 18}, {62, 28, 16}, {86, 34, 14}, {104, 44, 12}};
            for (auto& c : puffs)
                Disc(p, c[0], c[1], c[2], pal::White);
            // The long base covers the lower parts of the puffs, leaving just their tops as the
            // cloud's edge. Its radius of 15 is half its height, so the ends are round.
            Box(p, 6, 40, 108, 30, 15, pal::White);
            Blob(p, 40, 30, 20, 6, Hex(0xE8F4FA), 0);
            break;
        }
        case 2:  // Race car bed.
            Box(p, 4, 34, 112, 34, 12, pal::Red);
            Shape(p, {{96, 34}, {116, 18}, {118, 34}}, pal::Red);
            Box(p, 14, 40, 60, 6, 3, pal::White, 1.5f);
            // Wheels are centred on the body's lower edge at y 68 and drawn after it, so their
            // lower halves stick out. A smaller grey disc on the same centre makes the hub.
            Disc(p, 28, 68, 10, pal::Ink, 0);
            Disc(p, 28, 68, 4, pal::Grey, 0);
            Disc(p, 92, 68, 10, pal::Ink, 0);
            Disc(p, 92, 68, 4, pal::Grey, 0);
            Disc(p, 84, 48, 6, pal::White, 2);
            break;
        case 3:  // Canopy bed: posts and a draped top.
            Box(p, 6, 4, 6, 72, 2, pal::WoodDark);
            Box(p, 108, 4, 6, 72, 2, pal::WoodDark);
            p.NewPath();
            p.MoveTo(4, 4);
            p.LineTo(116, 4);
            // Two swags meet at (60, 20) in the middle. The drape comes after the posts and covers
            // their tops.
            p.CurveTo(100, 24, 80, 10, 60, 20);
            p.CurveTo(40, 10, 20, 24, 4, 4);
            p.ClosePath();
            FillOutlined(p, pal::Lilac);
            Box(p, 12, 46, 96, 18, 3, pal::Wood);
            break;
        default:  // Hammock between two posts.
            Box(p, 2, 10, 8, 66, 2, pal::WoodDark);
            Box(p, 110, 10, 8, 66, 2, pal::WoodDark);
            // Each rope runs from the inner edge of a post to a point just within the cloth, which
            // is drawn afterwards and hides the rope's end.
            Line(p, 10, 24, 22, 40, 2, pal::Sand);
            Line(p, 110, 24, 98, 40, 2, pal::Sand);
            p.NewPath();
            p.MoveTo(20, 38);
            // The first curve is the sagging underside, the second runs back along the upper edge.
            // In the middle they pass y 65 and 48.5, so the cloth is thickest there and narrows to
            // a point at both ends.
            p.CurveTo(40, 74, 80, 74, 100, 38);
            p.CurveTo(80, 52, 40, 52, 20, 38);
            p.ClosePath();
            FillOutlined(p, pal::Orange);
            for (int i = 1; i < 5; ++i)
                Line(p, 20 + i * 16.0f, 46, 20 + i * 16.0f, 60, 1.5f, pal::Yellow);
            break;
    }
}

// 80 x 100 bedroom wall pictures.
void WallPicture(eng::Painter& p, int v) {
    switch (v % 5) {
        case 0: {  // Star chart: a dark sheet with joined stars.
            Box(p, 6, 6, 68, 88, 2, pal::Navy);
            const glm::vec2 stars[] = {{20, 24}, {36, 34}, {52, 26}, {60, 50}, {40, 62}, {24, 78}};
            // Six stars need five links, hence i + 1 in the condition; it also keeps stars[i + 1]
            // inside the array. Lines go first so that the stars cover their ends.
            for (int i = 0; i + 1 < 6; ++i)
                Line(p, stars[i].x, stars[i].y, stars[i + 1].x, stars[i + 1].y, 1.2f, pal::Sky);
            for (auto s : stars) {
                StarPath(p, s.x, s.y, 4, 1.8f, 5);
                p.Fill(pal::Yellow);
            }
            break;
        }
        case 1:  // Moon poster.
            Box(p, 6, 6, 68, 88, 2, pal::Purple);
            CrescentPath(p, 40, 44, 22, 12, 19, -0.6f);
            FillOutlined(p, pal::Yellow, 2);
            Box(p, 14, 74, 52, 12, 2, pal::Cream, 1.5f);
            break;
        case 2:  // Family photo: two cats in a frame.
            Frame(p, 4, 4, 72, 92, pal::Wood);
            // The sky fills the frame's opening and has to be painted before the cats.
            Box(p, 9, 9, 62, 82, 0, pal::Sky, 0);
            for (int k = 0; k < 2; ++k) {
                // The first cat is full size at x 26, the second 0.8 as large at x 54. The factor
                // s scales widths and most offsets around x, while the heights of the ears stay
                // fixed.
                const float x = 26 + k * 28.0f, s = k ? 0.8f : 1.0f;
                Shape(p, {{x - 12 * s, 52}, {x - 10 * s, 38}, {x - 2, 46}},
                      k ? pal::GreyDark : pal::Fur, 1.5f);
                Shape(p, {{x + 12 * s, 52}, {x + 10 * s, 38}, {x + 2, 46}},
                      k ? pal::GreyDark : pal::Fur, 1.5f);
                // The head follows the ears and covers their bases.
                Blob(p, x, 56, 13 * s, 11 * s, k ? pal::GreyDark : pal::Fur, 2);
                Blob(p, x, 86, 16 * s, 18 * s, k ? pal::GreyDark : pal::Fur, 2);
            }
            break;
        case 3:  // Dream catcher: a hoop, a web and feathers.
            p.NewPath();
            p.Circle(40, 36, 26);
            p.Stroke(pal::WoodDark, 5);
            for (int i = 0; i < 6; ++i) {
                // 1.047 radians is a sixth of a full turn, so six threads spread evenly. Their
                // length of 26 equals the hoop's radius, which makes them end on the hoop.
                const float a = i * 1.047f;
                Line(p, 40, 36, 40 + 26 * std::cos(a), 36 + 26 * std::sin(a), 1, pal::Sand);
            }
            p.NewPath();
            p.Circle(40, 36, 12);
            p.Stroke(pal::Sand, 1);
            for (int i = -1; i <= 1; ++i) {
                // Each thread ends at y 72, exactly where its feather begins (centre 82, half
                // height 10).
                Line(p, 40 + i * 18.0f, 58, 40 + i * 18.0f, 72, 1.2f, pal::Sand);
                Blob(p, 40 + i * 18.0f, 82, 4, 10, i == 0 ? pal::Teal : pal::Rose, 1.5f);
            }
            break;
        default:  // Night owl painting.
            Frame(p, 4, 4, 72, 92, pal::WoodDark);
            Box(p, 9, 9, 62, 82, 0, pal::Navy, 0);
            Disc(p, 58, 22, 7, pal::Yellow, 0);
            // The branch is drawn before the owl. Below the owl's middle it passes y 74.3, and the
            // body ends at 74, so the bird appears to sit on it.
            Line(p, 12, 78, 68, 70, 4, pal::WoodDark);
            Blob(p, 38, 56, 15, 18, pal::Wood, 2);
            Shape(p, {{26, 42}, {28, 32}, {34, 40}}, pal::Wood, 1.5f);
            Shape(p, {{50, 42}, {48, 32}, {42, 40}}, pal::Wood, 1.5f);
            Disc(p, 32, 48, 5, pal::Yellow, 1.5f);
            Disc(p, 44, 48, 5, pal::Yellow, 1.5f);
            // Pupils share the centres of the eyes and must follow them, or the yellow discs would
            // cover them.
            Disc(p, 32, 48, 2, pal::Ink, 0);
            Disc(p, 44, 48, 2, pal::Ink, 0);
            Shape(p, {{36, 54}, {40, 54}, {38, 58}}, pal::Orange, 1);
            break;
    }
}

// The point given is the centre of the head. Ears come first so that the head hides their inner
// halves, and the muzzle goes before the eyes. The face takes up 8 to either side and above, and 6
// below.
void TeddyFace(eng::Painter& p, float x, float y) {
    Disc(p, x - 5, y - 5, 3, pal::Wood, 1.2f);
    Disc(p, x + 5, y - 5, 3, pal::Wood, 1.2f);
    Disc(p, x, y, 6, pal::Wood, 1.2f);
    Disc(p, x, y + 2, 2.5f, pal::Cream, 0);
    Disc(p, x - 2.2f, y - 1.5f, 0.9f, pal::Ink, 0);
    Disc(p, x + 2.2f, y - 1.5f, 0.9f, pal::Ink, 0);
}

// 120 x 60: the blanket and pillow laid over a bed.
void Sheets(eng::Painter& p, int v) {
    const eng::Color base[] = {pal::White, pal::Sky, pal::White, pal::Navy, pal::Rose};
    // The pillow is drawn first, and the blanket, which starts at x 26, then covers its right end.
    Box(p, 6, 6, 30, 18, 8, pal::White);
    // Adds the blanket's outline to the current path and nothing else. It is run three times, for
    // the fill, the clip and the ink line, so the three agree when the shape changes here; each
    // use starts a new path before it.
    auto blanket = [](eng::Painter& q) {
        q.MoveTo(26, 16);
        q.LineTo(114, 16);
        q.CurveTo(118, 16, 118, 20, 118, 24);
        q.LineTo(118, 54);
        q.LineTo(4, 54);
        q.LineTo(4, 34);
        q.CurveTo(10, 22, 18, 16, 26, 16);
        q.ClosePath();
    };
    p.NewPath();
    blanket(p);
    if (v % 5 == 4)
        p.Fill(eng::Gradient::Linear({0, 16}, {0, 54},
                                     {{0.0f, Lighten(pal::Rose, 0.4f)}, {1.0f, pal::Rose}}));
    else
        p.Fill(base[v % 5]);
    p.Save();
    p.NewPath();
    blanket(p);
    // Keeps the pattern on the blanket. The last stripe, for example, would reach from x 112 to
    // 120 and down to y 56, while the blanket ends at 118 and 54.
    p.Clip();
    switch (v % 5) {
        case 0:
            Line(p, 4, 24, 118, 24, 2, pal::Grey);
            break;
        case 1:
            for (int i = 0; i < 4; ++i)
                TeddyFace(p, 24 + i * 26.0f, 30 + (i % 2) * 12.0f);
            break;
        case 2:
            // Stripes 8 wide, one every 16, so the gaps in the base colour are as wide as the
            // stripes.
            for (int i = 0; i < 8; ++i)
                Box(p, i * 16.0f, 16, 8, 40, 0, pal::Teal, 0);
            break;
        case 3:
            for (int i = 0; i < 7; ++i) {
                StarPath(p, 14 + i * 16.0f, 28 + (i % 2) * 14.0f, 4, 1.8f, 5);
                p.Fill(pal::Yellow);
            }
            break;
        default:
            Curve(p, {10, 30}, {60, 20}, {110, 34}, 2, pal::White.WithAlpha(0.6f));
            Curve(p, {10, 44}, {60, 36}, {110, 48}, 2, pal::White.WithAlpha(0.6f));
            break;
    }
    p.Restore();
    // The ink line waits until Restore has lifted the clip, which would otherwise cut off its
    // outer half. It also goes over pattern parts that touch the edge.
    p.NewPath();
    blanket(p);
    p.SetLineJoin(eng::LineJoin::Round);
    p.Stroke(pal::Ink, kLine);
}

// The section name has a hyphen, but item ids are split at their first one, so ids use the short
// form: "bed-lamp-1" gives the room "bed", which matches "bed-room" as a prefix. "bed-room-lamp-1"
// would be read as the kind "room-lamp".
constexpr Category kBedroom[] = {
    {"bed-room", "lamp", "lamp", {60, 110}, 5, &Lamp},
    {"bed-room", "bedclothes", "bedclothes", {120, 80}, 5, &Bed},
    {"bed-room", "wallpictures", "wallpictures", {80, 100}, 5, &WallPicture},
    {"bed-room", "posteljina", "posteljina", {120, 60}, 5, &Sheets},
};

}  // namespace

// Row order counts: lookups stop at the first match, and the category list keeps this order.
std::span<const Category> Bedroom() {
    return kBedroom;
}

}  // namespace art::furniture
