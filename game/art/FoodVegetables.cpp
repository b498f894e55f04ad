// Vegetables: carrot, tomato, cucumber, broccoli, corn, pepper, potato, pumpkin.
#include <cmath>

#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {
namespace {

void Carrot(eng::Painter& p) {
    GroundShadow(p, 50, 90, 26, 4);
    p.Save();
    // The carrot is drawn upright around its own origin and then leans as a whole by 0.55 radians,
    // about 32 degrees. Restore at the end keeps the tilt from reaching later drawings.
    p.Translate(52, 52);
    p.Rotate(-0.55f);
    // Leaves come before the root, whose top edge then covers their lower ends at y -30.
    for (int i = -1; i <= 1; ++i)
        Curve(p, {i * 4.0f, -30}, {i * 10.0f, -40}, {i * 8.0f, -50}, 4, pal::Green);
    p.NewPath();
    p.MoveTo(-13, -30);
    p.CurveTo(-10, -36, 10, -36, 13, -30);
    p.LineTo(2, 40);
    p.CurveTo(1, 43, -1, 43, -2, 40);
    p.ClosePath();
    FillOutlined(p, pal::Orange);
    // Rings at y -18, -5, 8 and 21. Each starts 1.8 further right than the last, because the left
    // edge slants inwards towards the tip; without the shift the lowest ring would poke out of the
    // root.
    for (int i = 0; i < 4; ++i) {
        const float y = -18 + i * 13.0f;
        Line(p, -9 + i * 1.8f, y, -3 + i * 1.8f, y, 1.8f, Shade(pal::Orange, 0.25f));
    }
    p.Restore();
}

void Tomato(eng::Painter& p) {
    GroundShadow(p, 50, 88, 30, 5);
    Blob(p, 50, 56, 34, 30, pal::Red);
    p.NewPath();
    StarPath(p, 50, 30, 14, 5, 5);
    FillOutlined(p, pal::Green, 2);
    Line(p, 50, 30, 52, 20, 3.5f, pal::GreenDark);
    Shine(p, 34, 46, 6, 4);
}

void Cucumber(eng::Painter& p) {
    GroundShadow(p, 50, 82, 38, 5);
    p.Save();
    p.Translate(50, 52);
    p.Rotate(-0.3f);
    // A corner radius of 13 is half the height of 26, which makes both ends full half circles.
    Box(p, -42, -13, 84, 26, 13, pal::GreenDark);
    for (int i = 0; i < 3; ++i)
        Line(p, -30, -6 + i * 6.0f, 30, -6 + i * 6.0f, 2, pal::Green);
    Speckles(p, -34, -9, 68, 18, 10, 1.0f, Lighten(pal::Green, 0.5f), 19);
    Blob(p, 40, 0, 3, 8, Hex(0xD9F2B4), 1.5f);
    p.Restore();
}

void Broccoli(eng::Painter& p) {
    GroundShadow(p, 50, 92, 20, 4);
    const eng::Color stem = Hex(0xB8D98A);
    Shape(p, {{40, 92}, {60, 92}, {56, 54}, {44, 54}}, stem);
    Line(p, 50, 70, 62, 58, 6, stem);
    // Each row is x, y and radius. Later discs lie over earlier ones, and the one at (50, 54)
    // hides the flat top of the stem.
    const float florets[][3] = {{32, 46, 15}, {50, 34, 18}, {68, 46, 15},
                                {50, 54, 14}, {40, 30, 11}, {62, 30, 11}};
    for (auto& f : florets)
        Disc(p, f[0], f[1], f[2], pal::GreenDark);
    Speckles(p, 22, 20, 56, 40, 14, 1.4f, Shade(pal::GreenDark, 0.3f), 29);
}

void Corn(eng::Painter& p) {
    GroundShadow(p, 50, 92, 22, 4);
    Blob(p, 50, 46, 16, 36, pal::Cheese);
    for (int row = 0; row < 9; ++row)
        for (int col = -1; col <= 1; ++col) {
            const float x = 50 + col * 8.5f, y = 20 + row * 7.0f;
            // The ear is narrow at its ends: at y 20 it is about 11 wide to each side, while an
            // outer kernel would reach 11.9. Leaving out the four corner kernels gives 23 instead
            // of 27.
            if (std::abs(col) == 1 && (row == 0 || row == 8)) continue;
            Blob(p, x, y, 3.4f, 2.8f, Lighten(pal::Cheese, 0.3f), 1.2f);
        }
    // The husk leaves come last so that they wrap over the lower part of the ear.
    Shape(p, {{50, 90}, {24, 56}, {30, 34}, {46, 74}}, pal::Green);
    Shape(p, {{50, 90}, {76, 56}, {70, 34}, {54, 74}}, pal::Green);
}

void Pepper(eng::Painter& p) {
    GroundShadow(p, 50, 90, 28, 4);
    Box(p, 46, 14, 8, 14, 3, pal::GreenDark, 2);
    Blob(p, 34, 58, 18, 30, pal::Red);
    Blob(p, 66, 58, 18, 30, pal::Red);
    // The middle lobe goes over the two side lobes, and its lighter red keeps the three apart.
    Blob(p, 50, 60, 17, 31, Lighten(pal::Red, 0.12f));
    Shape(p, {{38, 30}, {50, 24}, {62, 30}, {56, 34}, {44, 34}}, pal::Green, 2);
    Shine(p, 48, 50, 3, 10);
}

void Potato(eng::Painter& p) {
    GroundShadow(p, 50, 84, 36, 5);
    const eng::Color skin = Hex(0xC99A5B);
    p.NewPath();
    p.MoveTo(16, 54);
    p.CurveTo(14, 30, 44, 26, 60, 30);
    p.CurveTo(84, 34, 92, 50, 84, 66);
    p.CurveTo(76, 82, 44, 82, 28, 76);
    p.CurveTo(18, 72, 16, 64, 16, 54);
    p.ClosePath();
    FillOutlined(p, skin);
    // Centres of the eyes. Each mark is 6 wide and bends downwards, so the first runs from (31,
    // 44) to (37, 44).
    const float eyes[][2] = {{34, 44}, {60, 40}, {72, 60}, {44, 64}};
    for (auto& e : eyes)
        Curve(p, {e[0] - 3, e[1]}, {e[0], e[1] + 2}, {e[0] + 3, e[1]}, 1.6f, pal::InkSoft);
    Speckles(p, 24, 36, 56, 36, 10, 0.9f, Shade(skin, 0.3f), 41);
}

void Pumpkin(eng::Painter& p) {
    GroundShadow(p, 50, 88, 38, 5);
    // The stem reaches down to y 32 and is drawn before the ribs, so the middle rib, whose top is
    // at y 30, covers its foot.
    Box(p, 46, 16, 8, 16, 3, pal::WoodDark, 2);
    Curve(p, {54, 22}, {66, 14}, {64, 26}, 2, pal::GreenDark);
    Blob(p, 28, 58, 20, 26, pal::Orange);
    Blob(p, 72, 58, 20, 26, pal::Orange);
    Blob(p, 50, 58, 22, 28, Lighten(pal::Orange, 0.15f));
    Shine(p, 42, 48, 3, 9);
}

// Order here is the order callers see when they walk the span; the name is the key stored beside
// each drawing.
constexpr Entry kVegetables[] = {
    {"Carrot", &Carrot}, {"Tomato", &Tomato}, {"Cucumber", &Cucumber}, {"Broccoli", &Broccoli},
    {"Corn", &Corn},     {"Pepper", &Pepper}, {"Potato", &Potato},     {"Pumpkin", &Pumpkin},
};

}  // namespace

std::span<const Entry> Vegetables() {
    return kVegetables;
}

}  // namespace art::food
