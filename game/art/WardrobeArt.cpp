// Outfits: the pet's eyes, and the wardrobe's categories (the slots' own drawings are in
// WardrobeHats, WardrobeGlasses, WardrobeClothes and WardrobeFur), with a bare first variant
// for the slots that can be left empty.
#include "game/art/WardrobeArt.h"

#include <cmath>
#include <map>

#include "game/art/FurnitureDrawings.h"
#include "game/art/PetLook.h"
#include "game/art/Shapes.h"
#include "game/art/WardrobeDrawings.h"

namespace art {

void DrawEye(eng::Painter& p, int variant, EyeSide side) {
    const int v = ((variant % kEyeVariants) + kEyeVariants) % kEyeVariants;
    const float towardsNose = (side == EyeSide::Left) ? -1.0f : 1.0f;  // left eye: nose at -x
    Blob(p, 35, 45, 31, 41, pal::White, 3.5f);
    const float ix = 35 + towardsNose * 2, iy = 48;
    switch (v) {
        case 3:  // Cat eyes: yellow-green with a slit.
            Blob(p, ix, iy, 24, 33, Hex(0xC5D93A), 0);
            Blob(p, ix, iy, 5, 27, pal::Ink, 0);
            break;
        case 5: {  // Rainbow rings.
            const eng::Color rings[] = {pal::Red, pal::Orange, pal::Yellow, pal::Green, pal::Blue};
            for (int i = 0; i < 5; ++i)
                Blob(p, ix, iy, 25 - i * 3.5f, 33 - i * 4.5f, rings[i], 0);
            Blob(p, ix, iy, 8, 11, pal::Ink, 0);
            break;
        }
        default: {
            const eng::Color iris[] = {
                Hex(0x8B5A2B), Hex(0x4A90D9), Hex(0x5BAA5B), {}, Hex(0xB05FD0)};
            p.NewPath();
            p.Ellipse(ix, iy, 24, 33);
            p.Fill(eng::Gradient::Radial({ix, iy}, 33,
                                         {{0.3f, Shade(iris[v], 0.35f)}, {1.0f, iris[v]}}));
            Blob(p, ix, iy, 13, 18, pal::Ink, 0);
            break;
        }
    }
    // Light from the upper left on both eyes; the small glint sits towards the nose.
    Shine(p, 25, 28, 9, 11);
    Disc(p, 25, 28, 6.5f, pal::White, 0);
    Disc(p, 35 + towardsNose * 12, 64, 3.5f, pal::White, 0);
    if (v == 4) {
        StarPath(p, 44, 36, 7, 2.5f, 4);
        p.Fill(pal::White);
    }
}

eng::VectorPicture EyePicture(int variant, EyeSide side) {
    eng::VectorPicture pic;
    pic.name = "eye-" + std::to_string(variant) + (side == EyeSide::Left ? "-left" : "-right");
    pic.size = {kEyeWidth, kEyeHeight};
    pic.draw = [variant, side](eng::Painter& p) { DrawEye(p, variant, side); };
    return pic;
}

eng::PicturePtr EyePicturePtr(int variant, EyeSide side) {
    static std::map<std::pair<int, EyeSide>, eng::PicturePtr> made;
    auto& slot = made[{variant, side}];
    if (!slot) slot = std::make_shared<eng::VectorPicture>(EyePicture(variant, side));
    return slot;
}

namespace furniture {
namespace {

// The pair of eyes as the wardrobe shows them: 100 x 60.
void EyesPair(eng::Painter& p, int v) {
    for (int k = 0; k < 2; ++k) {
        p.Save();
        p.Translate(k ? 54.0f : 8.0f, 4);
        p.Scale(38.0f / kEyeWidth, 52.0f / kEyeHeight);
        DrawEye(p, v, k ? EyeSide::Left : EyeSide::Right);
        p.Restore();
    }
}

// Wearing nothing in a slot: the slot's thing as a faint ghost, crossed out.
void Nothing(eng::Painter& p, const std::vector<glm::vec2>& ghost, float w, float h) {
    p.NewPath();
    p.MoveTo(ghost[0].x, ghost[0].y);
    for (std::size_t i = 1; i < ghost.size(); ++i)
        p.LineTo(ghost[i].x, ghost[i].y);
    p.ClosePath();
    p.Fill(pal::InkSoft.WithAlpha(0.12f));
    const float r = std::min(w, h) * 0.42f;
    p.NewPath();
    p.Arc(w / 2, h / 2, r, 0.0f, 6.2832f);
    p.Stroke(pal::Red, 5);
    Line(p, w / 2 - r * 0.7f, h / 2 + r * 0.7f, w / 2 + r * 0.7f, h / 2 - r * 0.7f, 5, pal::Red);
}

void HatOrNone(eng::Painter& p, int v) {
    if (v % 7 == 0) return Nothing(p, {{14, 62}, {28, 22}, {72, 22}, {86, 62}}, 100, 70);
    Hat(p, v % 7 - 1);
}
void GlassesOrNone(eng::Painter& p, int v) {
    if (v % 7 == 0)
        return Nothing(p, {{8, 10}, {46, 10}, {50, 16}, {54, 10}, {92, 10}, {88, 34}, {12, 34}},
                       100, 40);
    Glasses(p, v % 7 - 1);
}
void ClothesOrNone(eng::Painter& p, int v) {
    if (v % 7 == 0)
        return Nothing(
            p, {{20, 14}, {80, 14}, {96, 36}, {82, 44}, {80, 86}, {20, 86}, {18, 44}, {4, 36}}, 100,
            90);
    Clothes(p, v % 7 - 1);
}

constexpr Category kWardrobe[] = {
    {"wardrobe", "hats", "hat", {100, 70}, 7, &HatOrNone, 0},
    {"wardrobe", "glasses", "glasses", {100, 40}, 7, &GlassesOrNone, 0},
    {"wardrobe", "eyes", "eyes", {100, 60}, 6, &EyesPair},
    {"wardrobe", "clothes", "clothes", {100, 90}, 7, &ClothesOrNone, 0},
    {"wardrobe", "fur", "fur", {100, 100}, 6, &Fur},
};

}  // namespace

std::span<const Category> Wardrobe() {
    return kWardrobe;
}

}  // namespace furniture
}  // namespace art
