// Potions, each a bottle of its own shape with a sign on it: energy (round flask, lightning),
// hunger (square jar, fork and spoon), sleep (tall bottle, moon), max (heart bottle, star) and
// strawberry juice (milk bottle, strawberry).
#include <cmath>

#include "game/art/FoodDrawings.h"
#include "game/art/Shapes.h"

namespace art::food {
namespace {

// Each cork is drawn after its bottle and overlaps the mouth by 2 units, so the glass rim
// disappears under the wood. The grain line sits at half height and stops 2 short of either side.
void Cork(eng::Painter& p, float x, float y, float w, float h) {
    Box(p, x, y, w, h, 2, pal::Wood, 2);
    Line(p, x + 2, y + h * 0.5f, x + w - 2, y + h * 0.5f, 1.2f, pal::WoodDark);
}

void EnergyPotion(eng::Painter& p) {
    GroundShadow(p, 50, 92, 26, 4);
    // An outline like this must only add to the current path: Vessel starts the path itself and
    // runs the outline three times, for the glass, the clip and the ink line.
    auto flask = [](eng::Painter& q) {
        q.MoveTo(43, 22);
        q.LineTo(57, 22);
        q.LineTo(57, 38);
        // Radians, with y growing downwards. At -1.3 the arc starts near (57, 38), the foot of the
        // neck's right side; it runs round under the belly and ends at 4.44, near (43, 38), so
        // both neck edges meet it without a step.
        q.Arc(50, 64, 27, -1.3f, 4.44f);
        q.LineTo(43, 38);
        q.ClosePath();
    };
    Vessel(p, flask, 50, pal::Yellow);
    Cork(p, 41, 12, 18, 12);
    Shape(p, {{54, 52}, {42, 68}, {50, 68}, {46, 82}, {60, 62}, {52, 62}, {56, 52}}, pal::White, 2);
}

void HungryPotion(eng::Painter& p) {
    GroundShadow(p, 50, 92, 30, 4);
    auto jar = [](eng::Painter& q) {
        q.MoveTo(40, 26);
        q.LineTo(60, 26);
        q.LineTo(60, 34);
        q.LineTo(72, 40);
        q.LineTo(76, 84);
        q.CurveTo(76, 90, 72, 92, 66, 92);
        q.LineTo(34, 92);
        q.CurveTo(28, 92, 24, 90, 24, 84);
        q.LineTo(28, 40);
        q.LineTo(40, 34);
        q.ClosePath();
    };
    Vessel(p, jar, 44, pal::Orange);
    Cork(p, 38, 16, 24, 12);
    Box(p, 32, 56, 36, 26, 5, pal::Cream, 2);
    Line(p, 43, 60, 43, 78, 2.2f, pal::InkSoft);
    // The tines stand at x 40.5, 43 and 45.5, the middle one on the handle itself.
    for (int i = -1; i <= 1; ++i)
        Line(p, 43 + i * 2.5f, 60, 43 + i * 2.5f, 66, 1.3f, pal::InkSoft);
    Blob(p, 57, 64, 3.2f, 4.5f, pal::InkSoft, 0);
    // The handle starts at y 66, inside the bowl that reaches down to 68.5, so no gap shows.
    Line(p, 57, 66, 57, 78, 2.2f, pal::InkSoft);
}

void MaxPotion(eng::Painter& p) {
    GroundShadow(p, 50, 92, 28, 4);
    auto heart = [](eng::Painter& q) {
        q.MoveTo(44, 32);
        q.LineTo(44, 24);
        q.LineTo(56, 24);
        q.LineTo(56, 32);
        q.CurveTo(70, 22, 92, 36, 82, 58);
        q.CurveTo(76, 72, 58, 82, 50, 92);
        q.CurveTo(42, 82, 24, 72, 18, 58);
        q.CurveTo(8, 36, 30, 22, 44, 32);
        q.ClosePath();
    };
    Vessel(p, heart, 46, pal::Cherry);
    Box(p, 42, 14, 16, 11, 3, pal::Gold, 2);
    p.NewPath();
    StarPath(p, 50, 60, 11, 4.5f, 5);
    FillOutlined(p, pal::Yellow, 2);
}

void SleepPotion(eng::Painter& p) {
    GroundShadow(p, 50, 94, 20, 3);
    auto bottle = [](eng::Painter& q) {
        q.MoveTo(45, 14);
        q.LineTo(55, 14);
        q.LineTo(55, 30);
        q.CurveTo(64, 32, 66, 38, 66, 46);
        q.LineTo(66, 84);
        q.CurveTo(66, 90, 62, 93, 56, 93);
        q.LineTo(44, 93);
        q.CurveTo(38, 93, 34, 90, 34, 84);
        q.LineTo(34, 46);
        q.CurveTo(34, 38, 36, 32, 45, 30);
        q.ClosePath();
    };
    Vessel(p, bottle, 40, pal::Purple);
    Cork(p, 43, 6, 14, 10);
    Shape(p, {{45, 30}, {55, 30}, {62, 26}, {58, 34}, {42, 34}, {38, 26}}, pal::Rose, 1.5f);
    CrescentPath(p, 50, 62, 10, 6, 8.5f, -0.8f);
    FillOutlined(p, pal::Yellow, 2);
    p.NewPath();
    StarPath(p, 42, 80, 3.5f, 1.5f, 4);
    p.Fill(pal::White);
    p.NewPath();
    StarPath(p, 58, 76, 2.5f, 1, 4);
    p.Fill(pal::White);
}

void StrawberryJuice(eng::Painter& p) {
    GroundShadow(p, 50, 93, 24, 4);
    // The straw goes first so that the bottle is painted over its lower part. It ends at y 40,
    // below the liquid's top at 36, and the lid drawn later covers the spot where it enters.
    Line(p, 56, 4, 52, 40, 4, pal::Red);
    auto bottle = [](eng::Painter& q) {
        q.MoveTo(40, 20);
        q.LineTo(60, 20);
        q.CurveTo(60, 30, 70, 34, 70, 46);
        q.LineTo(70, 86);
        q.CurveTo(70, 90, 66, 93, 62, 93);
        q.LineTo(38, 93);
        q.CurveTo(34, 93, 30, 90, 30, 86);
        q.LineTo(30, 46);
        q.CurveTo(30, 34, 40, 30, 40, 20);
        q.ClosePath();
    };
    Vessel(p, bottle, 36, pal::Rose);
    Box(p, 38, 14, 24, 8, 3, pal::White, 2);
    Disc(p, 50, 66, 14, pal::White, 2);
    p.NewPath();
    p.MoveTo(50, 76);
    p.CurveTo(42, 70, 42, 60, 50, 61);
    p.CurveTo(58, 60, 58, 70, 50, 76);
    p.ClosePath();
    FillOutlined(p, pal::Red, 1.5f);
    Shape(p, {{46, 60}, {50, 57}, {54, 60}}, pal::Green, 1.2f);
}

// The drawings are local to this file, so a potion can be reached from outside through its row
// here and nowhere else.
constexpr Entry kPotions[] = {
    {"Energy-Potion", &EnergyPotion},
    {"Hungry-Potion", &HungryPotion},
    {"Max-Potion", &MaxPotion},
    {"Sleep-Potion", &SleepPotion},
    {"Strawberry-Juice", &StrawberryJuice},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const Entry> Potions() {
    return kPotions;
}

}  // namespace art::food
