// Fruits: apple, banana, pear, strawberries, grapes, cherries, watermelon, pineapple, mango.
#include <cmath>

#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {
namespace {

// Paints nine fruits and lists them by name in the table that Fruits returns. Leaf and Berry draw
// one part at a given place and size; several fruits share the first, and Strawberries calls the
// second twice. Stems and leaves go down before the body, which then hides where they are
// attached. Watermelon and Pineapple draw an ink line after their inner fills or pattern, which
// would otherwise cover part of it.
void Leaf(eng::Painter& p, float x, float y, float length, float turn, const eng::Color& c) {
    p.Save();
    p.Translate(x, y);
    p.Rotate(turn);
    p.NewPath();
    // The base sits at the origin and the tip at (length, 0), so turn swings the leaf about the
    // point where it is attached.
    p.MoveTo(0, 0);
    p.CurveTo(length * 0.3f, -length * 0.35f, length * 0.8f, -length * 0.3f, length, 0);
    p.CurveTo(length * 0.8f, length * 0.3f, length * 0.3f, length * 0.35f, 0, 0);
    p.ClosePath();
    FillOutlined(p, c, 2);
    Line(p, length * 0.1f, 0, length * 0.8f, 0, 1.2f, Shade(c, 0.25f));
    p.Restore();
}

void Apple(eng::Painter& p) {
    GroundShadow(p, 50, 88, 30, 5);
    Line(p, 50, 32, 54, 14, 4, pal::WoodDark);
    Leaf(p, 54, 20, 20, -0.5f, pal::Green);
    p.NewPath();
    p.MoveTo(50, 30);
    // The two halves mirror each other about x 50: 22 pairs with 78, and 6 with 94. Change both,
    // or the apple goes lopsided.
    p.CurveTo(22, 14, 6, 50, 26, 78);
    p.CurveTo(36, 92, 46, 88, 50, 85);
    p.CurveTo(54, 88, 64, 92, 74, 78);
    p.CurveTo(94, 50, 78, 14, 50, 30);
    p.ClosePath();
    FillOutlined(p, pal::Red);
    Shine(p, 30, 44, 5, 9);
}

void Banana(eng::Painter& p) {
    GroundShadow(p, 52, 86, 34, 5);
    p.NewPath();
    p.MoveTo(20, 24);
    p.CurveTo(12, 66, 54, 90, 88, 66);
    p.CurveTo(90, 62, 88, 60, 84, 60);
    p.CurveTo(58, 72, 34, 60, 30, 24);
    p.ClosePath();
    FillOutlined(p, pal::Yellow);
    Curve(p, {24, 30}, {24, 70}, {80, 70}, 2, Shade(pal::Yellow, 0.2f));
    Box(p, 18, 16, 12, 10, 3, pal::WoodDark, 2);
    Disc(p, 87, 63, 2.5f, pal::Chocolate, 0);
}

void Pear(eng::Painter& p) {
    GroundShadow(p, 50, 90, 26, 4);
    Line(p, 50, 20, 52, 8, 3.5f, pal::WoodDark);
    Leaf(p, 52, 13, 16, -0.3f, pal::Green);
    p.NewPath();
    p.MoveTo(50, 18);
    p.CurveTo(62, 18, 62, 40, 70, 52);
    p.CurveTo(86, 74, 72, 92, 50, 92);
    p.CurveTo(28, 92, 14, 74, 30, 52);
    p.CurveTo(38, 40, 38, 18, 50, 18);
    p.ClosePath();
    FillOutlined(p, Hex(0xC5D86D));
    Speckles(p, 34, 56, 32, 28, 8, 0.9f, Shade(Hex(0xC5D86D), 0.3f), 8);
    Shine(p, 34, 64, 4, 8);
}

void Berry(eng::Painter& p, float cx, float cy, float s) {
    p.NewPath();
    p.MoveTo(cx, cy + s);
    p.CurveTo(cx - s * 1.15f, cy + s * 0.25f, cx - s * 0.95f, cy - s * 0.85f, cx, cy - s * 0.7f);
    p.CurveTo(cx + s * 0.95f, cy - s * 0.85f, cx + s * 1.15f, cy + s * 0.25f, cx, cy + s);
    p.ClosePath();
    FillOutlined(p, pal::Red);
    // The seeds step down from cy - 0.3 s to cy + 0.48 s while the sine swings them sideways by at
    // most half of s. With s 25 that is from 7.5 above the centre to 12 below it.
    for (int i = 0; i < 7; ++i) {
        const float x = cx + s * 0.5f * std::sin(i * 2.3f), y = cy + s * (-0.3f + 0.13f * i);
        Blob(p, x, y, 1.1f, 1.8f, pal::Yellow, 0);
    }
    p.NewPath();
    StarPath(p, cx, cy - s * 0.75f, s * 0.55f, s * 0.2f, 5);
    FillOutlined(p, pal::Green, 2);
}

void Strawberries(eng::Painter& p) {
    GroundShadow(p, 50, 88, 34, 5);
    Berry(p, 64, 52, 22);
    // Painted second so that the larger berry overlaps the smaller one behind it.
    Berry(p, 36, 60, 25);
}

void Grapes(eng::Painter& p) {
    GroundShadow(p, 50, 92, 22, 4);
    Line(p, 50, 22, 54, 8, 3.5f, pal::WoodDark);
    Leaf(p, 54, 14, 22, -0.4f, pal::Green);
    const int rows[] = {4, 3, 3, 2, 1};
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < rows[r]; ++i) {
            // Subtracting half of the last index centres the row on x 50; a row of four lands at
            // 30.5, 43.5, 56.5 and 69.5. Dividing by 2.0f matters, as whole-number division would
            // shift the even rows.
            const float x = 50 + (i - (rows[r] - 1) / 2.0f) * 13;
            const float y = 28 + r * 12.5f;
            Disc(p, x, y, 7.5f, pal::Purple, 2.2f);
            Shine(p, x - 2.5f, y - 2.5f, 1.8f, 1.4f);
        }
}

void Cherries(eng::Painter& p) {
    GroundShadow(p, 50, 88, 32, 5);
    Curve(p, {34, 62}, {36, 34}, {56, 16}, 3, pal::GreenDark);
    Curve(p, {66, 58}, {62, 34}, {56, 16}, 3, pal::GreenDark);
    Leaf(p, 56, 16, 20, -0.2f, pal::Green);
    Disc(p, 34, 68, 15, pal::Cherry);
    Disc(p, 66, 64, 15, pal::Cherry);
    Shine(p, 29, 63, 3.5f, 2.5f);
    Shine(p, 61, 59, 3.5f, 2.5f);
}

void Watermelon(eng::Painter& p) {
    GroundShadow(p, 50, 82, 40, 5);
    auto half = [&p](float r) {
        p.NewPath();
        p.MoveTo(50 + r, 34);
        p.Arc(50, 34, r, 0.0f, 3.1416f);
        p.ClosePath();
    };
    // Radii 42, 37 and 33 leave a dark rind 5 wide and a pale band 4 wide around the flesh.
    half(42);
    FillOutlined(p, pal::GreenDark);
    half(37);
    p.Fill(Hex(0xD9F2B4));
    half(33);
    p.Fill(Hex(0xF2546A));
    p.NewPath();
    p.MoveTo(8, 34);
    p.LineTo(92, 34);
    p.Stroke(pal::Ink, kLine);
    const float seeds[][2] = {{34, 44}, {50, 48}, {66, 44}, {42, 56}, {58, 56}, {50, 62}};
    for (auto& s : seeds)
        Blob(p, s[0], s[1], 1.8f, 2.8f, pal::Ink, 0);
}

void Pineapple(eng::Painter& p) {
    GroundShadow(p, 50, 92, 22, 4);
    for (int i = -2; i <= 2; ++i) {
        // The tips fan out in an arch: i = 0 reaches y 8, while i = -2 and i = 2 stop at y 20. For
        // i = -1 the remainder in the colour test is -1, which still counts as true.
        const float tipX = 50 + i * 9.0f, tipY = 8 + std::abs(i) * 6.0f;
        Shape(p, {{46 + i * 2.0f, 38}, {tipX, tipY}, {54 + i * 2.0f, 38}},
              (i % 2) ? pal::GreenDark : pal::Green, 2);
    }
    auto body = [&p] {
        p.NewPath();
        p.Ellipse(50, 62, 23, 29);
    };
    body();
    p.Fill(pal::Gold);
    p.Save();
    body();
    p.Clip();
    for (int i = -3; i <= 3; ++i) {
        Line(p, 30 + i * 9, 30, 70 + i * 9, 95, 1.6f, pal::GoldDark);
        Line(p, 70 + i * 9, 30, 30 + i * 9, 95, 1.6f, pal::GoldDark);
    }
    p.Restore();
    body();
    p.Stroke(pal::Ink, kLine);
    Shine(p, 38, 52, 3, 7);
}

void Mango(eng::Painter& p) {
    GroundShadow(p, 50, 88, 32, 5);
    Line(p, 34, 28, 30, 16, 3.5f, pal::WoodDark);
    Leaf(p, 31, 19, 22, -2.6f, pal::Green);
    p.NewPath();
    p.MoveTo(32, 28);
    p.CurveTo(60, 12, 92, 40, 80, 68);
    p.CurveTo(70, 92, 32, 92, 22, 70);
    p.CurveTo(14, 52, 18, 36, 32, 28);
    p.ClosePath();
    p.SetLineJoin(eng::LineJoin::Round);
    // FillPreserve keeps the path, so the Stroke after it outlines the same shape without building
    // it again.
    p.FillPreserve(eng::Gradient::Linear(
        {24, 30}, {80, 86}, {{0.0f, Hex(0xB7D35A)}, {0.5f, pal::Orange}, {1.0f, pal::Red}}));
    p.Stroke(pal::Ink, kLine);
    Shine(p, 60, 40, 8, 4);
}

constexpr Entry kFruits[] = {
    {"Apple", &Apple},
    {"Banana", &Banana},
    {"Pear", &Pear},
    {"Strawberries", &Strawberries},
    {"Grapes", &Grapes},
    {"Cherries", &Cherries},
    {"Watermelon", &Watermelon},
    {"Pineapple", &Pineapple},
    {"Mango", &Mango},
};

}  // namespace

std::span<const Entry> Fruits() {
    return kFruits;
}

}  // namespace art::food
