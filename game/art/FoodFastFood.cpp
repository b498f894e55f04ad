// Fast food: hamburger, cheeseburger, hot dog, pizza slice, french fries, chicken nuggets, taco,
// burrito.
#include <cmath>

#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {
namespace {

// Paints eight fast foods and lists them by name in the table that FastFood returns. Both burgers
// go through Burger, whose flag adds layers and lifts what lies above them, and Lettuce also fills
// the taco. Several drawings rely on cover: the filling comes first and the front bun, carton or
// shell is painted over it, so its lower end needs no finish of its own. FrenchFries and Burrito
// draw in shifted, turned coordinates and undo that with Restore.
void Lettuce(eng::Painter& p, float x0, float x1, float y) {
    // Nine points run left to right, switching between y and y + 6, and two corners at y - 4 lead
    // back. For x0 14 and x1 86 they are 9 apart: 14, 23, 32 and so on.
    std::vector<glm::vec2> pts;
    for (int i = 0; i <= 8; ++i)
        pts.push_back({x0 + (x1 - x0) * i / 8.0f, y + ((i % 2) ? 6.0f : 0.0f)});
    pts.push_back({x1, y - 4});
    pts.push_back({x0, y - 4});
    Shape(p, pts, pal::Green, 2);
}

void TopBun(eng::Painter& p, float y) {
    p.NewPath();
    p.MoveTo(16, y);
    // The curve rises three quarters of the 38 units by which its control points are lifted, so
    // the bun peaks at y - 28.5 and the highest seed, at y - 24, stays on it.
    p.CurveTo(16, y - 38, 84, y - 38, 84, y);
    p.ClosePath();
    FillOutlined(p, pal::Bread);
    const float seeds[][2] = {{36, y - 18}, {50, y - 24}, {64, y - 18}, {43, y - 10}, {58, y - 10}};
    for (auto& s : seeds)
        Blob(p, s[0], s[1], 2.4f, 1.4f, pal::Cream, 0);
    Shine(p, 34, y - 22, 6, 3);
}

void Burger(eng::Painter& p, bool cheese) {
    GroundShadow(p, 50, 88, 36, 5);
    Box(p, 18, 70, 64, 14, 7, pal::Bread);
    Box(p, 14, 58, 72, 15, 7, pal::Meat);
    if (cheese) {
        Shape(p, {{14, 56}, {86, 56}, {78, 66}, {70, 58}, {58, 70}, {46, 58}, {32, 68}, {24, 58}},
              pal::Cheese, 2);
        // This strip fills 8 units, from y 48 to 56, which is why the next two calls pass a y that
        // is 8 smaller when there is cheese.
        Box(p, 20, 48, 60, 8, 4, pal::Red, 2);
    }
    Lettuce(p, 14, 86, cheese ? 48 : 56);
    TopBun(p, cheese ? 46 : 54);
}

void Hamburger(eng::Painter& p) {
    Burger(p, false);
}
void Cheeseburger(eng::Painter& p) {
    Burger(p, true);
}

void HotDog(eng::Painter& p) {
    GroundShadow(p, 50, 80, 40, 5);
    Blob(p, 50, 52, 40, 14, Shade(pal::Bread, 0.1f));
    Box(p, 6, 44, 88, 15, 7.5f, Hex(0xC8553D));
    p.NewPath();
    for (int i = 0; i <= 10; ++i) {
        const float x = 14 + i * 7.2f, y = 50 + ((i % 2) ? -3.0f : 3.0f);
        if (i == 0)
            p.MoveTo(x, y);
        else
            p.LineTo(x, y);
    }
    p.SetLineJoin(eng::LineJoin::Round);
    p.Stroke(pal::Yellow, 3.5f);
    p.NewPath();
    p.MoveTo(10, 56);
    p.CurveTo(14, 76, 86, 76, 90, 56);
    p.ClosePath();
    FillOutlined(p, pal::Bread);
    Shine(p, 30, 63, 8, 2.5f);
}

void PizzaSlice(eng::Painter& p) {
    GroundShadow(p, 50, 92, 12, 3);
    Shape(p, {{17, 22}, {83, 22}, {50, 92}}, pal::Cheese);
    Blob(p, 58, 60, 3, 7, pal::Cheese, 0);
    Box(p, 13, 12, 74, 15, 7.5f, pal::Bread);
    const float pep[][3] = {{36, 38, 7}, {60, 36, 6.5f}, {50, 58, 6}, {47, 78, 4}};
    for (auto& d : pep) {
        Disc(p, d[0], d[1], d[2], pal::Red, 2);
        Speckles(p, d[0] - d[2] / 2, d[1] - d[2] / 2, d[2], d[2], 3, 0.8f, pal::Cherry,
                 static_cast<unsigned>(d[0]));
    }
    Blob(p, 66, 48, 2.5f, 2.5f, pal::GreenDark, 0);
    Blob(p, 38, 56, 2.5f, 2.5f, pal::GreenDark, 0);
}

void FrenchFries(eng::Painter& p) {
    GroundShadow(p, 50, 92, 22, 4);
    const float fries[][3] = {{30, 22, -0.2f}, {38, 14, -0.1f}, {46, 18, 0.0f}, {54, 10, 0.05f},
                              {62, 16, 0.15f}, {70, 22, 0.25f}, {42, 26, 0.1f}, {58, 24, -0.1f}};
    for (auto& f : fries) {
        p.Save();
        // Moving before turning makes each fry pivot about its own top centre; in the other order
        // the offset would be turned too. The fry that starts at y 10 ends near y 54, the lowest
        // point of the carton's rim, so it cannot go higher without showing its end.
        p.Translate(f[0], f[1]);
        p.Rotate(f[2]);
        Box(p, -3.5f, 0, 7, 44, 2, pal::Yellow, 2);
        p.Restore();
    }
    p.NewPath();
    p.MoveTo(24, 48);
    p.CurveTo(40, 56, 60, 56, 76, 48);
    p.LineTo(68, 92);
    p.LineTo(32, 92);
    p.ClosePath();
    FillOutlined(p, pal::Red);
    p.NewPath();
    StarPath(p, 50, 72, 9, 4, 5);
    p.Fill(pal::Yellow);
}

void ChickenNuggets(eng::Painter& p) {
    GroundShadow(p, 50, 88, 40, 5);
    Box(p, 10, 62, 80, 24, 6, pal::Cream);
    const eng::Color gold = Hex(0xE0A040);
    const float n[][4] = {
        {28, 58, 13, 10}, {50, 54, 14, 11}, {70, 60, 12, 10}, {40, 70, 12, 9}, {60, 72, 12, 8}};
    for (auto& d : n) {
        Blob(p, d[0], d[1], d[2], d[3], gold);
        Speckles(p, d[0] - d[2] * 0.6f, d[1] - d[3] * 0.6f, d[2] * 1.2f, d[3] * 1.2f, 5, 0.9f,
                 Shade(gold, 0.25f), static_cast<unsigned>(d[0] + d[1]));
    }
    Blob(p, 80, 40, 10, 5, pal::Red);
    Blob(p, 80, 40, 7, 3, Shade(pal::Red, 0.2f), 0);
}

void Taco(eng::Painter& p) {
    GroundShadow(p, 50, 86, 38, 5);
    Lettuce(p, 16, 84, 46);
    const float tom[][2] = {{30, 42}, {46, 38}, {62, 40}, {74, 44}};
    for (auto& t : tom)
        Disc(p, t[0], t[1], 4.5f, pal::Red, 2);
    Blob(p, 54, 46, 14, 4, pal::Meat, 0);
    // The shell in front of the filling: the lower half of a circle.
    p.NewPath();
    // Angles from 0 to pi give the lower half because y points down. The start (88, 48) is the
    // arc's own first point, 50 + 38.
    p.MoveTo(88, 48);
    p.Arc(50, 48, 38, 0.0f, 3.1416f);
    p.ClosePath();
    FillOutlined(p, pal::Cheese);
    Speckles(p, 24, 56, 52, 24, 12, 1.2f, Shade(pal::Cheese, 0.25f), 17);
}

void Burrito(eng::Painter& p) {
    GroundShadow(p, 50, 84, 38, 5);
    p.Save();
    p.Translate(50, 52);
    p.Rotate(-0.35f);
    Box(p, -40, -17, 80, 34, 17, Hex(0xF3D9A4));
    Blob(p, 30, 0, 9, 15, pal::Cream);
    Speckles(p, 24, -10, 12, 20, 6, 1.8f, pal::Meat, 2);
    Speckles(p, 24, -10, 12, 20, 4, 1.6f, pal::Green, 9);
    // The foil is 2 units larger than the wrap on the left, top and bottom and ends at x 0, so the
    // right half with its filling stays open.
    Box(p, -42, -19, 42, 38, 10, pal::Grey);
    for (int i = 0; i < 4; ++i)
        Line(p, -36 + i * 9, -14, -32 + i * 9, 14, 1.2f, pal::White);
    Line(p, 0, -19, 0, 19, kLine, pal::Ink);
    p.Restore();
}

constexpr Entry kFastFood[] = {
    {"Hamburger", &Hamburger},
    {"Cheeseburger", &Cheeseburger},
    {"Hot-Dog", &HotDog},
    {"Pizza-Slice", &PizzaSlice},
    {"French-Fries", &FrenchFries},
    {"Chicken-Nuggets", &ChickenNuggets},
    {"Taco", &Taco},
    {"Burrito", &Burrito},
};

}  // namespace

std::span<const Entry> FastFood() {
    return kFastFood;
}

}  // namespace art::food
