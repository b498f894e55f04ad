/*
 * Turns a promotion name into a picture by choosing one of four drawing functions and handing it
 * to MakePicture. The drawing functions share no state and capture nothing, so plain function
 * pointers are enough. Each paints back to front on a 100 x 100 area.
 */
#include "game/art/PromoArt.h"

#include <cmath>
#include <numbers>

#include "game/art/Shapes.h"

namespace art {
namespace {

void Archery(eng::Painter& p) {  // A target with an arrow in the bull's eye.
    GroundShadow(p, 50, 90, 30, 5);
    // The discs shrink from 38 to 9, so each later one leaves a ring of the one beneath; in the
    // opposite order the largest would hide the rest.
    Disc(p, 50, 50, 38, pal::White);
    Disc(p, 50, 50, 28, pal::Red);
    Disc(p, 50, 50, 18, pal::White);
    Disc(p, 50, 50, 9, pal::Red);
    Line(p, 52, 48, 86, 14, 4, pal::WoodDark);
    Shape(p, {{84, 8}, {94, 10}, {90, 18}}, pal::Teal, 2);
    Shine(p, 36, 32, 10, 6);
}

void ColourCircle(eng::Painter& p) {  // A wheel of six colours around a white hub.
    const eng::Color colours[] = {pal::Red,   pal::Orange, pal::Yellow,
                                  pal::Green, pal::Sky,    pal::Lilac};
    constexpr float kStep = 2.0f * std::numbers::pi_v<float> / 6.0f;
    // Each sector is 60° wide. Since y runs down, the sectors follow each other clockwise,
    // starting at the right.
    for (int i = 0; i < 6; ++i) {
        WedgePath(p, 50, 50, 40, i * kStep, (i + 1) * kStep);
        FillOutlined(p, colours[i], 2.5f);
    }
    Disc(p, 50, 50, 12, pal::White);
    Shine(p, 36, 30, 9, 5);
}

void Snake(eng::Painter& p) {  // A green snake in an S, with an apple before it.
    // Both dark strokes come before both green ones. Width 14 under width 9 leaves an edge of 2.5
    // units on each side, and no dark cap crosses the body where the halves join at (50, 56).
    Curve(p, {16, 80}, {30, 40}, {50, 56}, 14, pal::GreenDark);
    Curve(p, {50, 56}, {70, 72}, {76, 34}, 14, pal::GreenDark);
    Curve(p, {16, 80}, {30, 40}, {50, 56}, 9, pal::Green);
    Curve(p, {50, 56}, {70, 72}, {76, 34}, 9, pal::Green);
    Disc(p, 76, 30, 10, pal::Green);
    Disc(p, 73, 27, 2.2f, pal::Ink, 0);
    Disc(p, 80, 27, 2.2f, pal::Ink, 0);
    Disc(p, 30, 18, 9, pal::Red);
    Line(p, 30, 9, 32, 4, 2.5f, pal::WoodDark);
}

void CarDodge(eng::Painter& p) {  // A red car on a road with lane marks.
    Box(p, 18, 4, 64, 92, 6, pal::GreyDark, 0);
    // The marks start at y = 8, 32, 56 and 80; the car is painted afterwards and hides what lies
    // under it.
    for (int i = 0; i < 4; ++i)
        Box(p, 47, 8 + i * 24.0f, 6, 12, 2, pal::Yellow, 0);
    Box(p, 30, 34, 40, 48, 10, pal::Red);
    Box(p, 36, 44, 28, 14, 4, pal::Sky, 2);
    Box(p, 24, 40, 8, 14, 3, pal::Ink, 0);
    Box(p, 68, 40, 8, 14, 3, pal::Ink, 0);
    Box(p, 24, 64, 8, 14, 3, pal::Ink, 0);
    Box(p, 68, 64, 8, 14, 3, pal::Ink, 0);
    Shine(p, 40, 40, 6, 3);
}

}  // namespace

// These strings must match the comparisons in PromoPicturePtr, as a name listed here but not
// tested there would give a null picture.
const std::vector<std::string>& PromoNames() {
    static const std::vector<std::string> names = {"promo-archery", "promo-colour-circle",
                                                   "promo-snake", "promo-car-dodge"};
    return names;
}

eng::PicturePtr PromoPicturePtr(const std::string& name) {
    // Stays null unless one of the names matches exactly, and that null is what marks an unknown
    // name.
    void (*draw)(eng::Painter&) = nullptr;
    if (name == "promo-archery") draw = &Archery;
    if (name == "promo-colour-circle") draw = &ColourCircle;
    if (name == "promo-snake") draw = &Snake;
    if (name == "promo-car-dodge") draw = &CarDodge;
    if (!draw) return nullptr;
    return eng::MakePicture(name, {100.0f, 100.0f}, draw);
}

}  // namespace art
