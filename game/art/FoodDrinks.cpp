// Drinks: coffee, ice tea, milk, milkshake, orange juice, orangeade.
#include <cmath>

#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {
namespace {

// Paints six drinks and lists them by name in the table that Drinks returns. A drink in clear
// glass hands Vessel an outline and a liquid level; a straw painted before that call sits behind
// the glass, while ice, labels and garnish come after it so the liquid does not cover them. The
// outlines only add path segments and paint nothing themselves, since Vessel runs them once per
// paint. The coffee mug and the milk carton are opaque and built from plain shapes.
void Steam(eng::Painter& p, float x, float y) {
    const eng::Color steam = pal::Grey.WithAlpha(0.8f);
    Curve(p, {x, y}, {x - 6, y - 8}, {x, y - 16}, 3, steam);
    Curve(p, {x + 10, y + 2}, {x + 4, y - 6}, {x + 10, y - 14}, 3, steam);
}

void Coffee(eng::Painter& p) {
    GroundShadow(p, 48, 88, 30, 5);
    p.NewPath();
    p.Circle(70, 60, 11);
    // Two strokes of one circle make an outlined handle, with ink showing kLine beyond the red on
    // both edges. The mug is painted afterwards and hides the handle's left part.
    p.Stroke(pal::Ink, 9 + 2 * kLine);
    p.NewPath();
    p.Circle(70, 60, 11);
    p.Stroke(pal::Red, 9);
    Box(p, 22, 38, 46, 48, 9, pal::Red);
    Blob(p, 45, 40, 21, 5, pal::Chocolate);
    Blob(p, 45, 40, 12, 2.5f, Hex(0xC89B6D), 0);
    p.NewPath();
    HeartPath(p, 45, 64, 14);
    p.Fill(pal::Cream);
    Shine(p, 29, 60, 2.5f, 12);
    Steam(p, 38, 28);
}

void IceTea(eng::Painter& p) {
    GroundShadow(p, 50, 91, 20, 4);
    Line(p, 44, 8, 52, 70, 5, pal::Green);
    Vessel(
        p,
        [](eng::Painter& q) {
            q.Polygon({{30, 24}, {70, 24}, {65, 90}, {35, 90}});
        },
        38, Hex(0xE0913A, 0.92f));
    Box(p, 38, 44, 12, 12, 3, pal::White.WithAlpha(0.6f), 1.5f);
    Box(p, 50, 54, 11, 11, 3, pal::White.WithAlpha(0.6f), 1.5f);
    Disc(p, 68, 26, 11, pal::Yellow);
    Disc(p, 68, 26, 7.5f, Lighten(pal::Yellow, 0.5f), 0);
    for (int i = 0; i < 3; ++i) {
        // 2.094 is a third of a full turn, so the three spokes are evenly spread. Their length of
        // 7 keeps them inside the pale disc of radius 7.5.
        const float a = i * 2.094f;
        Line(p, 68, 26, 68 + 7 * std::cos(a), 26 + 7 * std::sin(a), 1.2f, pal::Yellow);
    }
}

void Milk(eng::Painter& p) {
    GroundShadow(p, 50, 92, 24, 4);
    Box(p, 40, 8, 20, 10, 1, pal::White);
    Shape(p, {{30, 36}, {40, 16}, {60, 16}, {70, 36}}, pal::White);
    Box(p, 30, 36, 40, 56, 2, pal::White);
    Box(p, 30, 50, 40, 26, 0, pal::Sky);
    p.NewPath();
    DropPath(p, 50, 63, 18);
    FillOutlined(p, pal::White, 2);
    Line(p, 50, 36, 50, 16, 1.5f, pal::Grey);
}

void Milkshake(eng::Painter& p) {
    GroundShadow(p, 50, 92, 18, 3);
    Line(p, 42, 34, 30, 4, 7, pal::Ink);
    Line(p, 42, 34, 30, 4, 5, pal::White);
    // Each stripe moves 4 left for 9 up, close to the straw's own slope of 12 for 30, so the three
    // stay on it.
    for (int i = 0; i < 3; ++i)
        Line(p, 39 - i * 4, 28 - i * 9, 37 - i * 4, 25 - i * 9, 4, pal::Red);
    Vessel(
        p,
        [](eng::Painter& q) {
            q.MoveTo(28, 34);
            q.LineTo(72, 34);
            q.CurveTo(70, 60, 62, 76, 54, 80);
            q.LineTo(46, 80);
            q.CurveTo(38, 76, 30, 60, 28, 34);
            q.ClosePath();
        },
        36, pal::Rose);
    Box(p, 46, 79, 8, 9, 1, pal::Glass);
    Blob(p, 50, 90, 16, 3.5f, pal::Glass);
    Blob(p, 50, 32, 24, 8, pal::Cream);
    Blob(p, 50, 24, 15, 7, pal::Cream);
    Disc(p, 55, 15, 6, pal::Cherry);
    Shine(p, 53, 13, 1.8f, 1.3f);
}

void OrangeJuice(eng::Painter& p) {
    GroundShadow(p, 50, 90, 24, 4);
    Vessel(
        p,
        [](eng::Painter& q) {
            q.Polygon({{28, 34}, {72, 34}, {68, 88}, {32, 88}});
        },
        42, pal::Orange);
    Speckles(p, 34, 48, 32, 36, 12, 1.2f, Lighten(pal::Orange, 0.45f), 21);
    // An orange slice on the rim.
    p.NewPath();
    // With y pointing down, angles from pi to two pi sweep the upper half, so the slice stands up
    // from the rim at y 34.
    WedgePath(p, 70, 34, 15, 3.1416f, 6.2832f);
    FillOutlined(p, pal::Orange);
    p.NewPath();
    WedgePath(p, 70, 34, 10.5f, 3.1416f, 6.2832f);
    p.Fill(Lighten(pal::Orange, 0.45f));
    // The spokes cut the half turn into quarters; i = 2 gives 4.71, which points straight up to
    // (70, 24).
    for (int i = 1; i < 4; ++i) {
        const float a = 3.1416f + i * 0.785f;
        Line(p, 70, 34, 70 + 10 * std::cos(a), 34 + 10 * std::sin(a), 1.2f, pal::Orange);
    }
}

void Orangeade(eng::Painter& p) {
    GroundShadow(p, 50, 92, 20, 4);
    // The right side runs downwards and the left side back up, mirrored about x 50, so a change to
    // one side needs its twin: 68 pairs with 32, and 56 with 44.
    auto bottle = [](eng::Painter& q) {
        q.MoveTo(44, 14);
        q.LineTo(56, 14);
        q.LineTo(56, 30);
        q.CurveTo(66, 36, 68, 42, 68, 50);
        q.LineTo(68, 84);
        q.CurveTo(68, 90, 64, 92, 58, 92);
        q.LineTo(42, 92);
        q.CurveTo(36, 92, 32, 90, 32, 84);
        q.LineTo(32, 50);
        q.CurveTo(32, 42, 34, 36, 44, 30);
        q.ClosePath();
    };
    Vessel(p, bottle, 30, Hex(0xFFB347));
    Box(p, 42, 8, 16, 8, 2, pal::Red);
    Box(p, 32, 56, 36, 18, 0, pal::Cream, 2);
    Disc(p, 50, 65, 6, pal::Orange, 2);
    Shape(p, {{50, 59}, {54, 55}, {56, 58}}, pal::Green, 1.2f);
    for (int i = 0; i < 5; ++i) {
        p.NewPath();
        p.Circle(38 + (i * 7) % 24, 82 - i * 5.0f, 1.6f);
        p.Stroke(pal::White, 1);
    }
}

constexpr Entry kDrinks[] = {
    {"Coffee", &Coffee},       {"Ice-Tea", &IceTea},           {"Milk", &Milk},
    {"Milkshake", &Milkshake}, {"Orange-Juice", &OrangeJuice}, {"Orangeade", &Orangeade},
};

}  // namespace

std::span<const Entry> Drinks() {
    return kDrinks;
}

}  // namespace art::food
