// Desserts: cupcake, donut, cookie, ice cream, chocolate bar, lollipop, cake slice, pudding,
// macaron.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {
namespace {

// Paints one dessert per function and lists the functions by name in a table that Desserts hands
// out, so a caller picks an entry and runs it on its painter. The functions keep no state between
// calls. Later shapes cover earlier ones, so each function begins with the shadow or plate and
// works from back to front. Where the painter is moved, turned or clipped, Save and Restore
// bracket the change so that later parts are unaffected.
constexpr float kPi = glm::pi<float>();

void Cupcake(eng::Painter& p) {
    GroundShadow(p, 50, 91, 26, 5);
    Shape(p, {{24, 56}, {76, 56}, {67, 90}, {33, 90}}, pal::Rose);
    // Four pleats split the wrapper into five equal strips at both its 52-wide top and its 34-wide
    // foot, so they lean in with the sides. The first runs from x 34.4 to x 39.8.
    for (int i = 1; i < 5; ++i) {
        const float top = 24 + i * 52.0f / 5, bottom = 33 + i * 34.0f / 5;
        Line(p, top, 59, bottom, 87, 2.5f, Shade(pal::Rose, 0.2f));
    }
    Blob(p, 50, 53, 29, 10, pal::Cream);
    Blob(p, 50, 43, 22, 9, pal::Cream);
    Blob(p, 50, 34, 14, 7, pal::Cream);
    Speckles(p, 28, 40, 44, 14, 9, 1.6f, pal::Blue, 3);
    Speckles(p, 30, 42, 40, 12, 7, 1.6f, pal::Green, 4);
    Curve(p, {50, 22}, {52, 14}, {58, 10}, 2.5f, pal::GreenDark);
    Disc(p, 50, 24, 7, pal::Cherry);
    Shine(p, 47.5f, 21.5f, 2.2f, 1.6f);
}

void Donut(eng::Painter& p) {
    GroundShadow(p, 50, 85, 34, 6);
    // Every ring strokes the same circle of radius 23, so only the width sets the band: 26 covers
    // radii 10 to 36, and 19 covers 13.5 to 32.5. The middle stays unpainted, which leaves a real
    // hole.
    auto ring = [&p](float width, const eng::Color& c) {
        p.NewPath();
        p.Circle(50, 50, 23);
        p.Stroke(c, width);
    };
    ring(26 + 2 * kLine, pal::Ink);
    ring(26, pal::Bread);
    ring(19, pal::Rose);
    for (int i = 0; i < 14; ++i) {
        const float a = i * 2 * kPi / 14 + 0.2f;
        const float r = (i % 2) ? 19.0f : 27.0f;
        const float x = 50 + r * std::cos(a), y = 50 + r * std::sin(a);
        const eng::Color c = (i % 3 == 0) ? pal::Yellow : (i % 3 == 1 ? pal::Sky : pal::White);
        // A sprinkle is a 4-unit dash centred on (x, y) and turned one radian off the ring's
        // tangent. The radii 19 and 27 both lie within the icing.
        Line(p, x - 2 * std::sin(a + 1), y + 2 * std::cos(a + 1), x + 2 * std::sin(a + 1),
             y - 2 * std::cos(a + 1), 2.2f, c);
    }
    p.NewPath();
    p.Circle(50, 50, 10);
    p.Stroke(pal::Ink, kLine);
    Shine(p, 36, 36, 5, 3);
}

void Cookie(eng::Painter& p) {
    GroundShadow(p, 50, 86, 32, 6);
    Disc(p, 50, 50, 35, pal::Bread);
    p.NewPath();
    p.Circle(50, 50, 29);
    p.Stroke(Shade(pal::Bread, 0.08f), 3);
    const float chips[][3] = {{38, 36, 5},    {60, 32, 4}, {66, 54, 5.5f}, {44, 58, 4.5f},
                              {30, 52, 3.5f}, {54, 70, 4}, {52, 46, 3}};
    for (auto& c : chips)
        Blob(p, c[0], c[1], c[2], c[2] * 0.8f, pal::Chocolate, 0);
    Speckles(p, 24, 26, 52, 48, 10, 0.9f, Shade(pal::Bread, 0.25f), 11);
}

void IceCream(eng::Painter& p) {
    GroundShadow(p, 50, 94, 12, 3);
    // Each use starts a new path and calls this again, so the fill, the clip and the outline
    // follow one and the same triangle.
    auto cone = [](eng::Painter& q) { q.Polygon({{32, 50}, {68, 50}, {50, 94}}); };
    p.NewPath();
    cone(p);
    p.Fill(pal::Bread);
    p.Save();
    p.NewPath();
    cone(p);
    p.Clip();
    for (int i = -2; i < 6; ++i) {
        Line(p, 20 + i * 9, 50, 50 + i * 9, 94, 1.8f, Shade(pal::Bread, 0.25f));
        Line(p, 80 - i * 9, 50, 50 - i * 9, 94, 1.8f, Shade(pal::Bread, 0.25f));
    }
    p.Restore();
    p.NewPath();
    cone(p);
    // Stroked after Restore because the clip would cut off the outer half of the line.
    p.Stroke(pal::Ink, kLine);
    Disc(p, 50, 45, 18, pal::Mint);
    Blob(p, 40, 58, 4, 6, pal::Mint, 0);
    Disc(p, 50, 27, 15, pal::Rose);
    Speckles(p, 40, 18, 20, 16, 6, 1.3f, pal::Chocolate, 7);
    Shine(p, 43, 21, 4, 2.5f);
    Shine(p, 42, 39, 4, 2.5f);
}

void ChocolateBar(eng::Painter& p) {
    GroundShadow(p, 50, 92, 26, 4);
    p.Save();
    p.Translate(50, 50);
    p.Rotate(-0.18f);
    Box(p, -22, -38, 44, 76, 4, pal::Chocolate);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            Box(p, -18 + col * 19, -34 + row * 17, 17, 15, 2, Lighten(pal::Chocolate, 0.12f), 1.5f);
    // The torn wrapper over the lower half.
    Shape(
        p,
        {{-24, -2}, {-16, -6}, {-8, -1}, {0, -6}, {8, -1}, {16, -6}, {24, -2}, {24, 40}, {-24, 40}},
        pal::Red);
    Box(p, -24, 14, 48, 8, 0, pal::Gold, 2);
    p.Restore();
}

void Lollipop(eng::Painter& p) {
    GroundShadow(p, 50, 94, 10, 3);
    Box(p, 47, 56, 6, 38, 3, pal::White);
    Disc(p, 50, 38, 27, pal::Rose);
    p.NewPath();
    // Sixty steps make three turns while the radius grows from 2 to 23. Step 30 has t 0.5, angle 3
    // pi and radius 12.5, which puts it at (37.5, 38).
    for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.0f;
        const float a = t * 3 * 2 * kPi;
        const float r = 2 + t * 21;
        const float x = 50 + r * std::cos(a), y = 38 + r * std::sin(a);
        if (i == 0)
            p.MoveTo(x, y);
        else
            p.LineTo(x, y);
    }
    p.SetLineCap(eng::LineCap::Round);
    p.Stroke(pal::White, 5);
    p.NewPath();
    p.Circle(50, 38, 27);
    p.Stroke(pal::Ink, kLine);
    Shape(p, {{50, 64}, {38, 58}, {38, 72}}, pal::Sky, 2);
    Shape(p, {{50, 64}, {62, 58}, {62, 72}}, pal::Sky, 2);
}

void CakeSlice(eng::Painter& p) {
    GroundShadow(p, 50, 88, 40, 5);
    // Side face with its layers, then the iced top narrowing to the tip.
    Shape(p, {{12, 54}, {88, 46}, {88, 84}, {12, 86}}, pal::Bread);
    // From the top edge of the side face to its foot the slant eases from 8 units to 6, 4 and 2,
    // so the layers follow the perspective. A layer that is moved needs a slant in between its
    // neighbours'.
    Shape(p, {{12, 64}, {88, 58}, {88, 63}, {12, 69}}, pal::Cream, 1.5f);
    Shape(p, {{12, 75}, {88, 71}, {88, 76}, {12, 80}}, pal::Rose, 1.5f);
    Shape(p, {{12, 54}, {88, 46}, {76, 32}, {30, 38}}, pal::Rose);
    for (int i = 0; i < 4; ++i)
        Blob(p, 24 + i * 18, 53 - i * 2, 3, 5, pal::Rose, 0);
    Blob(p, 62, 28, 9, 8, pal::Red);
    Speckles(p, 56, 24, 12, 10, 5, 0.9f, pal::Yellow, 5);
    Shape(p, {{58, 22}, {62, 18}, {66, 22}}, pal::Green, 1.5f);
}

void Pudding(eng::Painter& p) {
    Plate(p, 50, 82, 40, 9);
    Shape(p, {{30, 40}, {70, 40}, {78, 80}, {22, 80}}, pal::Yellow);
    const eng::Color caramel = Hex(0xB8652A);
    Blob(p, 50, 40, 20, 6, caramel);
    Blob(p, 34, 48, 3, 6, caramel, 0);
    Blob(p, 48, 50, 3, 8, caramel, 0);
    Blob(p, 63, 47, 3, 5, caramel, 0);
    Blob(p, 50, 30, 9, 6, pal::Cream);
    Disc(p, 50, 21, 5, pal::Cherry);
    Shine(p, 30, 60, 2.5f, 8);
}

void Macaron(eng::Painter& p) {
    GroundShadow(p, 50, 84, 34, 5);
    Blob(p, 50, 64, 33, 14, pal::Lilac);
    Box(p, 20, 48, 60, 11, 5, pal::Cream);
    Blob(p, 50, 40, 33, 15, pal::Lilac);
    for (int i = 0; i < 9; ++i)
        Line(p, 22 + i * 7, 55, 23 + i * 7, 58, 1.5f, Shade(pal::Lilac, 0.2f));
    Shine(p, 38, 33, 9, 3.5f);
}

// Each name is the key taken from the food's id, hyphens included, so a function can be renamed
// freely but a changed key no longer matches its food.
constexpr Entry kDesserts[] = {
    {"Cupcake", &Cupcake},
    {"Donut", &Donut},
    {"Cookie", &Cookie},
    {"Ice-Cream", &IceCream},
    {"Chocolate-Bar", &ChocolateBar},
    {"Lollipop", &Lollipop},
    {"Cake-Slice", &CakeSlice},
    {"Pudding", &Pudding},
    {"Macaron", &Macaron},
};

}  // namespace

std::span<const Entry> Desserts() {
    return kDesserts;
}

}  // namespace art::food
