// Icons of the game's things: the rooms, the coin, the level star and the four meters.
#include <cmath>

#include "game/art/IconDrawings.h"
#include "game/art/Shapes.h"

namespace art::icons {
namespace {

void Living(eng::Painter& p) {  // A sofa.
    Box(p, 14, 28, 72, 34, 10, pal::Teal);
    Box(p, 6, 44, 20, 34, 8, Shade(pal::Teal, 0.1f));
    Box(p, 74, 44, 20, 34, 8, Shade(pal::Teal, 0.1f));
    // The seat cushion comes after the arms and overlaps each by 4 units (it starts at x 22, the
    // left arm ends at 26), so it appears to sit in front of them.
    Box(p, 22, 54, 56, 20, 6, Lighten(pal::Teal, 0.2f));
    Box(p, 14, 78, 8, 10, 2, pal::WoodDark, 2);
    Box(p, 78, 78, 8, 10, 2, pal::WoodDark, 2);
}

void Kitchen(eng::Painter& p) {  // A plate between a fork and a knife.
    Disc(p, 50, 52, 30, pal::Porcelain);
    p.NewPath();
    p.Circle(50, 52, 20);
    p.Stroke(pal::Grey, 2);
    Box(p, 8, 38, 7, 50, 3, pal::Grey, 2);
    // The tines stand at x 8, 11.5 and 15, spread over the handle's width of 7, and end at y 38
    // where the handle begins.
    for (int i = 0; i < 3; ++i)
        Line(p, 8 + i * 3.5f, 14, 8 + i * 3.5f, 38, 2.5f, pal::GreyDark);
    p.NewPath();
    p.MoveTo(86, 14);
    p.CurveTo(96, 24, 94, 44, 90, 50);
    p.LineTo(90, 88);
    p.LineTo(84, 88);
    p.ClosePath();
    FillOutlined(p, pal::Grey, 2.5f);
}

void Wc(eng::Painter& p) {  // A toilet.
    Box(p, 26, 10, 48, 32, 6, pal::Porcelain);
    Shape(p, {{34, 62}, {66, 62}, {70, 92}, {30, 92}}, pal::Porcelain);
    // The bowl's rim spans y 45 to 67 and so covers the straight top of the foot at 62. Painted
    // before the foot, it would be cut across.
    Blob(p, 50, 56, 34, 11, pal::Porcelain);
    Blob(p, 50, 55, 24, 6, pal::Sky, 2);
    Box(p, 62, 16, 8, 5, 2, pal::Grey, 1.5f);
}

void Bedroom(eng::Painter& p) {  // A bed under a moon.
    Box(p, 8, 40, 12, 48, 3, pal::Wood);
    Box(p, 14, 56, 76, 20, 4, pal::Lilac);
    Box(p, 20, 48, 22, 12, 6, pal::White, 2);
    Box(p, 80, 60, 10, 28, 3, pal::Wood);
    CrescentPath(p, 74, 24, 15, 8, 12, -0.7f);
    FillOutlined(p, pal::Yellow, 2.5f);
}

void Supermarket(eng::Painter& p) {  // A shopping cart.
    Line(p, 6, 18, 20, 18, 5, pal::Ink);
    Shape(p, {{18, 26}, {90, 26}, {80, 62}, {28, 62}}, pal::Red);
    // The tops advance by 16 and the bottoms by 14, so the bars lean with the basket's tapering
    // sides: the first runs from x 34 to 40, the third from 66 to 68.
    for (int i = 1; i < 4; ++i)
        Line(p, 18 + i * 16.0f, 30, 26 + i * 14.0f, 58, 2, Shade(pal::Red, 0.2f));
    Line(p, 28, 62, 24, 74, 4, pal::Ink);
    Line(p, 24, 74, 82, 74, 4, pal::Ink);
    Disc(p, 32, 84, 7, pal::GreyDark);
    Disc(p, 74, 84, 7, pal::GreyDark);
}

void Coin(eng::Painter& p) {
    // The dark disc lies 4 units below the gold one, and the sliver left showing gives the coin
    // its thickness.
    Disc(p, 50, 52, 40, pal::GoldDark);
    Disc(p, 50, 48, 40, pal::Gold);
    p.NewPath();
    p.Circle(50, 48, 30);
    p.Stroke(pal::GoldDark, 3);
    // A paw on the face of the coin.
    Blob(p, 50, 56, 11, 9, pal::GoldDark, 0);
    // Toes at x 38, 50 and 62; the middle one is raised from y 40 to 36 to make the arch of a paw.
    for (int i = 0; i < 3; ++i)
        Disc(p, 38 + i * 12.0f, 40 - (i == 1 ? 4.0f : 0.0f), 5, pal::GoldDark, 0);
    Shine(p, 34, 30, 8, 4);
}

void LevelStar(eng::Painter& p) {
    StarPath(p, 50, 54, 44, 20, 5);
    FillOutlined(p, pal::Yellow, 4);
    // A smaller star on the same centre lightens the middle and leaves a band of the base yellow
    // inside the outline.
    StarPath(p, 50, 54, 30, 14, 5);
    p.Fill(Lighten(pal::Yellow, 0.4f));
    Shine(p, 40, 36, 6, 3);
}

void MeterHunger(eng::Painter& p) {  // A drumstick.
    p.Save();
    p.Translate(46, 46);
    // Meat and bone are drawn upright around the origin; the turn of about 46 degrees swings the
    // meat to the upper left and the bone to the lower right.
    p.Rotate(-0.8f);
    Box(p, -5, 10, 10, 30, 4, pal::Cream);
    Disc(p, -6, 42, 7, pal::Cream);
    Disc(p, 6, 42, 7, pal::Cream);
    // The knobs' outlines cross the end of the shaft. This patch has the shaft's width and no
    // outline, and covers those lines from y 14 to 36 so that the bone reads as one piece. It must
    // follow the knobs.
    Box(p, -5, 14, 10, 22, 0, pal::Cream, 0);
    Blob(p, 0, -10, 24, 28, pal::Hunger);
    Shine(p, -9, -22, 6, 4);
    p.Restore();
}

void MeterHappiness(eng::Painter& p) {  // A smiling heart.
    HeartPath(p, 50, 52, 84);
    FillOutlined(p, pal::Happiness, 4);
    Disc(p, 38, 44, 4, pal::Ink, 0);
    Disc(p, 62, 44, 4, pal::Ink, 0);
    Curve(p, {38, 58}, {50, 70}, {62, 58}, 4, pal::Ink);
}

void MeterToilet(eng::Painter& p) {  // A roll of paper.
    Box(p, 18, 24, 50, 58, 6, pal::White);
    // The roll's end is centred on the body's right edge, x 68, and its half height of 29 matches
    // the body's 58, so the top and bottom edges run on into the curve.
    Blob(p, 68, 53, 14, 29, pal::Porcelain);
    Blob(p, 68, 53, 6, 12, pal::Toilet, 2);
    Shape(p, {{18, 82}, {48, 82}, {46, 94}, {20, 94}}, pal::White, 2.5f);
    Line(p, 22, 88, 44, 88, 1.5f, pal::Grey);
}

void MeterSleep(eng::Painter& p) {  // A crescent moon with a Z.
    CrescentPath(p, 44, 56, 36, 20, 30, -0.6f);
    FillOutlined(p, pal::Sleep, 4);
    p.NewPath();
    // The four points are stroked as an open line: along the top, down the diagonal, along the
    // bottom. Closing it would add a second diagonal.
    p.Polygon({{60, 12}, {84, 12}, {62, 36}, {86, 36}}, false);
    p.SetLineJoin(eng::LineJoin::Round);
    p.SetLineCap(eng::LineCap::Round);
    p.Stroke(pal::Ink, 5);
}

// Rows pair the name callers use with its drawing; a drawing missing from this table is never
// handed out by GameIcons.
constexpr Entry kGameIcons[] = {
    {"room-living", &Living},
    {"room-kitchen", &Kitchen},
    {"room-wc", &Wc},
    {"room-bedroom", &Bedroom},
    {"room-supermarket", &Supermarket},
    {"coin", &Coin},
    {"level-star", &LevelStar},
    {"meter-hunger", &MeterHunger},
    {"meter-happiness", &MeterHappiness},
    {"meter-toilet", &MeterToilet},
    {"meter-sleep", &MeterSleep},
};

}  // namespace

std::span<const Entry> GameIcons() {
    return kGameIcons;
}

}  // namespace art::icons
