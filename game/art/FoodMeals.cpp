// Meals: spaghetti, tomato soup, omelette, roast chicken, grilled fish, sushi, lasagna.
#include <cmath>

#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {
namespace {

// Paints seven meals and lists them by name in the table that Meals returns; this noodle colour is
// shared by the spaghetti and the lasagna sheets. Five meals start with Plate, while the soup and
// the sushi lay a ground shadow under their own bowl or board. Food is then stacked from back to
// front. RoastChicken moves and turns the painter and GrilledFish clips it, both between Save and
// Restore.
const eng::Color kNoodle = Hex(0xF5D97A);

void Spaghetti(eng::Painter& p) {
    Plate(p, 50, 66, 45, 20);
    Blob(p, 50, 58, 31, 15, kNoodle);
    // Each strand is 4 units shorter than the one above, from x 24 to 76 at first down to 32 to
    // 68, which follows the mound, and every other one bends the opposite way.
    for (int i = 0; i < 5; ++i) {
        const float y = 50 + i * 3.5f;
        Curve(p, {24 + i * 2.0f, y}, {50, y + (i % 2 ? -8.0f : 8.0f)}, {76 - i * 2.0f, y}, 1.6f,
              Shade(kNoodle, 0.25f));
    }
    Blob(p, 50, 50, 17, 8, pal::Red);
    Disc(p, 43, 48, 6, pal::Meat, 2);
    Disc(p, 57, 50, 6, pal::Meat, 2);
    Disc(p, 50, 44, 5.5f, pal::Meat, 2);
    Blob(p, 60, 42, 4, 2.2f, pal::Green, 1.5f);
}

void TomatoSoup(eng::Painter& p) {
    GroundShadow(p, 50, 88, 36, 5);
    p.NewPath();
    p.MoveTo(12, 46);
    p.CurveTo(14, 90, 86, 90, 88, 46);
    p.ClosePath();
    FillOutlined(p, pal::Porcelain);
    // The rim spans x 12 to 88, the same as the ends of the bowl's curve, so the two join. The
    // soup inside it leaves 6 units of rim at the sides.
    Blob(p, 50, 46, 38, 11, pal::Porcelain);
    Blob(p, 50, 46, 32, 8, pal::Red, 2);
    Box(p, 38, 42, 5, 5, 1, pal::Bread, 1.2f);
    Box(p, 54, 44, 5, 5, 1, pal::Bread, 1.2f);
    Line(p, 62, 44, 84, 18, 6 + 2 * kLine, pal::Ink);
    Line(p, 62, 44, 84, 18, 6, pal::Grey);
    Line(p, 40, 66, 60, 66, 3, pal::Red);
    const eng::Color steam = pal::Grey.WithAlpha(0.8f);
    Curve(p, {40, 32}, {34, 24}, {40, 16}, 3, steam);
    Curve(p, {50, 30}, {44, 22}, {50, 14}, 3, steam);
}

void Omelette(eng::Painter& p) {
    Plate(p, 50, 66, 45, 20);
    p.NewPath();
    p.MoveTo(18, 64);
    p.CurveTo(20, 30, 80, 30, 82, 64);
    p.ClosePath();
    FillOutlined(p, pal::Yellow);
    Curve(p, {24, 60}, {50, 48}, {76, 60}, 2, Shade(pal::Yellow, 0.2f));
    Speckles(p, 30, 40, 40, 14, 8, 1.3f, pal::GreenDark, 13);
    Disc(p, 74, 72, 7, pal::Red, 2);
    Disc(p, 74, 72, 4, Lighten(pal::Red, 0.4f), 0);
}

void RoastChicken(eng::Painter& p) {
    Plate(p, 50, 70, 45, 18);
    const eng::Color roast = Hex(0xD98C3F);
    // side is -1 and then 1, which puts the legs at x 30 and 70 with opposite turns. The leg is
    // symmetrical about its own x 0, so the turn alone makes the two mirror images.
    for (int side = -1; side <= 1; side += 2) {
        p.Save();
        p.Translate(50 + side * 20.0f, 46);
        p.Rotate(side * 0.6f);
        Box(p, -3, -24, 6, 16, 3, pal::Cream, 2);
        Disc(p, -3, -25, 3.5f, pal::Cream, 2);
        Disc(p, 3, -25, 3.5f, pal::Cream, 2);
        Blob(p, 0, -2, 10, 14, roast);
        p.Restore();
    }
    Blob(p, 50, 62, 30, 18, roast);
    Shine(p, 40, 54, 9, 4);
    Blob(p, 18, 74, 6, 3, pal::Green, 1.5f);
    Blob(p, 82, 74, 6, 3, pal::Green, 1.5f);
}

void GrilledFish(eng::Painter& p) {
    Plate(p, 50, 66, 45, 19);
    const eng::Color skin = Hex(0xE8B86A);
    Shape(p, {{70, 60}, {88, 48}, {86, 72}}, skin);
    auto body = [&p] {
        p.NewPath();
        p.Ellipse(46, 60, 28, 13);
    };
    body();
    p.Fill(skin);
    p.Save();
    body();
    // Trims the grill bars to the body: the first one starts at (26, 48), which lies outside the
    // ellipse.
    p.Clip();
    for (int i = 0; i < 5; ++i)
        Line(p, 26 + i * 10, 48, 34 + i * 10, 72, 3, pal::Chocolate);
    p.Restore();
    body();
    p.Stroke(pal::Ink, kLine);
    Disc(p, 27, 57, 2.5f, pal::Ink, 0);
    p.NewPath();
    WedgePath(p, 30, 80, 9, 3.1416f, 6.2832f);
    FillOutlined(p, pal::Yellow, 2);
}

void Sushi(eng::Painter& p) {
    GroundShadow(p, 50, 86, 40, 5);
    Box(p, 8, 70, 84, 12, 3, pal::Wood);
    // A roll seen end on.
    Disc(p, 32, 54, 16, Hex(0x2F4F3A));
    Disc(p, 32, 54, 12, pal::White, 0);
    Speckles(p, 22, 44, 20, 20, 8, 0.9f, pal::Grey, 23);
    Disc(p, 32, 54, 5, pal::Orange, 1.5f);
    // A slice of fish on rice.
    Blob(p, 68, 60, 18, 9, pal::White);
    p.NewPath();
    p.MoveTo(50, 54);
    p.CurveTo(54, 40, 82, 38, 88, 52);
    p.CurveTo(80, 56, 60, 58, 50, 54);
    p.ClosePath();
    FillOutlined(p, Hex(0xFF8C69));
    for (int i = 0; i < 3; ++i)
        Line(p, 60 + i * 8, 46, 64 + i * 8, 54, 1.5f, pal::White);
}

void Lasagna(eng::Painter& p) {
    Plate(p, 50, 78, 45, 14);
    Box(p, 18, 34, 64, 44, 4, pal::Red);
    const float layers[] = {44, 56, 68};
    for (float y : layers)
        Box(p, 18, y, 64, 5, 1, kNoodle, 1.5f);
    // The toothed lower edge runs left to right and the flat top at y 30 leads back, so the points
    // must keep this order or the outline crosses itself.
    Shape(p,
          {{18, 38},
           {26, 32},
           {34, 38},
           {42, 32},
           {50, 38},
           {58, 32},
           {66, 38},
           {74, 32},
           {82, 38},
           {82, 30},
           {18, 30}},
          pal::Cheese, 2);
    Speckles(p, 22, 30, 56, 6, 7, 1.3f, pal::Chocolate, 31);
    Blob(p, 60, 28, 5, 2.5f, pal::Green, 1.5f);
}

constexpr Entry kMeals[] = {
    {"Spaghetti", &Spaghetti},      {"Tomato-Soup", &TomatoSoup},
    {"Omelette", &Omelette},        {"Roast-Chicken", &RoastChicken},
    {"Grilled-Fish", &GrilledFish}, {"Sushi", &Sushi},
    {"Lasagna", &Lasagna},
};

}  // namespace

// The span refers to the constant table above, which lives for the whole run, so callers may keep
// it and have nothing to free.
std::span<const Entry> Meals() {
    return kMeals;
}

}  // namespace art::food
