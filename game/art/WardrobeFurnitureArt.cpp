/*
 * Draws the cabinet and its two doors from plain shapes and hands them out as shared pictures.
 * Each picture function builds its pictures on the first call, keeps them in a function-local
 * static and returns the same ones from then on. Within a picture the order of the calls is the
 * depth: what is drawn later covers what came before. Two doors of 60 units together span the
 * cabinet's 120.
 */
#include "game/art/WardrobeFurnitureArt.h"

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {

namespace {

// A shirt on a hanger, its hook on the rail at (x, 34).
void HangingShirt(eng::Painter& p, float x, const eng::Color& colour) {
    // The garment below reaches 16 units to either side of x, so shirts hung closer than 32 units
    // apart overlap.
    Curve(p, {x, 34}, {x + 5, 28}, {x, 24}, 2, pal::GreyDark);
    Shape(p,
          {{x - 14, 44},
           {x - 4, 40},
           {x + 4, 40},
           {x + 14, 44},
           {x + 16, 54},
           {x + 10, 56},
           {x + 10, 88},
           {x - 10, 88},
           {x - 10, 56},
           {x - 16, 54}},
          colour);
    Line(p, x, 42, x, 86, 1.5f, Shade(colour, 0.2f));
}

}  // namespace

eng::PicturePtr WardrobeCabinetPicture() {
    static eng::PicturePtr pic = eng::MakePicture("wardrobe-cabinet", {120, 150}, [](auto& p) {
        GroundShadow(p, 60, 146, 58, 5);
        Box(p, 4, 8, 112, 136, 8, pal::Wood);
        // The darker inside goes over the body and must come before the shelf, the rail and the
        // clothes, which it would otherwise hide.
        Box(p, 12, 16, 96, 116, 4, Shade(pal::Wood, 0.35f), 2);
        // The hat shelf and a hat on it.
        Box(p, 12, 22, 96, 4, 1, pal::WoodDark, 0);
        Line(p, 14, 34, 106, 34, 3, pal::Grey);
        // Left to right, each shirt covers the edge of the one before: the first spans x = 14 to
        // 46, the second 36 to 68.
        HangingShirt(p, 30, pal::Mint);
        HangingShirt(p, 52, pal::Rose);
        HangingShirt(p, 74, pal::Sky);
        HangingShirt(p, 94, pal::Yellow);
        // Drawers under the rail.
        Box(p, 14, 104, 92, 24, 3, Lighten(pal::Wood, 0.1f), 2);
        Disc(p, 60, 116, 3, pal::Gold, 1.5f);
        // The crown moulding.
        Box(p, 0, 2, 120, 12, 5, pal::WoodDark);
    });
    return pic;
}

eng::PicturePtr WardrobeDoorPicture(bool left) {
    // Both doors are made on the first call, whichever side is asked for; index 0 is the left one.
    static eng::PicturePtr pics[2] = {
        eng::MakePicture("wardrobe-door-left", {60, 150},
                         [](auto& p) {
                             Box(p, 2, 12, 56, 132, 5, Lighten(pal::Wood, 0.12f));
                             Box(p, 10, 22, 40, 50, 4, Lighten(pal::Wood, 0.22f), 2);
                             Box(p, 10, 82, 40, 50, 4, Lighten(pal::Wood, 0.22f), 2);
                             Disc(p, 52, 78, 3.5f, pal::Gold, 1.5f);
                         }),
        eng::MakePicture("wardrobe-door-right", {60, 150}, [](auto& p) {
            Box(p, 2, 12, 56, 132, 5, Lighten(pal::Wood, 0.12f));
            Box(p, 10, 22, 40, 50, 4, Lighten(pal::Wood, 0.22f), 2);
            Box(p, 10, 82, 40, 50, 4, Lighten(pal::Wood, 0.22f), 2);
            // Mirrors the left door's knob: 60 - 52 = 8.
            Disc(p, 8, 78, 3.5f, pal::Gold, 1.5f);
        })};
    return pics[left ? 0 : 1];
}

}  // namespace art
