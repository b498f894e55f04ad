// Outfits: hats, glasses, eyes, shirts and fur, one drawing per wardrobe variant.
#include "game/art/WardrobeArt.h"

#include <cmath>
#include <map>

#include "game/art/FurnitureDrawings.h"
#include "game/art/PetLook.h"
#include "game/art/Shapes.h"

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

// 100 x 70, the brim at the bottom sits on the head.
void Hat(eng::Painter& p, int v) {
    switch (v % 6) {
        case 0:  // Baseball cap.
            Blob(p, 74, 60, 24, 6, Shade(pal::Blue, 0.15f));
            p.NewPath();
            p.MoveTo(18, 62);
            p.CurveTo(18, 14, 82, 14, 82, 62);
            p.ClosePath();
            FillOutlined(p, pal::Blue);
            Disc(p, 50, 22, 3.5f, pal::White, 2);
            Curve(p, {50, 24}, {40, 40}, {40, 62}, 1.5f, Shade(pal::Blue, 0.25f));
            break;
        case 1:  // Beanie with a pompom.
            Disc(p, 50, 14, 10, pal::Cream);
            p.NewPath();
            p.MoveTo(16, 56);
            p.CurveTo(16, 14, 84, 14, 84, 56);
            p.ClosePath();
            FillOutlined(p, pal::Red);
            Box(p, 12, 50, 76, 16, 7, Shade(pal::Red, 0.15f));
            for (int i = 1; i < 9; ++i)
                Line(p, 12 + i * 8.4f, 53, 12 + i * 8.4f, 63, 1.5f, pal::Cherry);
            break;
        case 2:  // Top hat.
            Blob(p, 50, 62, 44, 7, pal::Ink);
            Box(p, 26, 4, 48, 58, 4, Hex(0x3A3A48));
            Box(p, 26, 44, 48, 10, 0, pal::Cherry);
            break;
        case 3:  // Cowboy hat.
            p.NewPath();
            p.MoveTo(2, 48);
            p.CurveTo(20, 66, 80, 66, 98, 48);
            p.CurveTo(80, 56, 20, 56, 2, 48);
            p.ClosePath();
            FillOutlined(p, pal::Wood);
            p.NewPath();
            p.MoveTo(26, 56);
            p.CurveTo(22, 10, 44, 16, 50, 22);
            p.CurveTo(56, 16, 78, 10, 74, 56);
            p.ClosePath();
            FillOutlined(p, pal::Wood);
            Box(p, 25, 46, 50, 7, 2, pal::WoodDark, 2);
            break;
        case 4:  // Pirate hat with a skull.
            p.NewPath();
            p.MoveTo(4, 60);
            p.CurveTo(20, 6, 80, 6, 96, 60);
            p.CurveTo(70, 50, 30, 50, 4, 60);
            p.ClosePath();
            FillOutlined(p, Hex(0x2E2E3A));
            Line(p, 12, 56, 88, 56, 2.5f, pal::Gold);
            Disc(p, 50, 30, 8, pal::White, 1.5f);
            Line(p, 40, 42, 60, 48, 2.5f, pal::White);
            Line(p, 60, 42, 40, 48, 2.5f, pal::White);
            Disc(p, 47, 29, 1.8f, pal::Ink, 0);
            Disc(p, 53, 29, 1.8f, pal::Ink, 0);
            break;
        default:  // Crown.
            Shape(p, {{16, 64}, {12, 18}, {32, 40}, {50, 10}, {68, 40}, {88, 18}, {84, 64}},
                  pal::Gold);
            Box(p, 16, 52, 68, 12, 2, pal::GoldDark);
            Disc(p, 50, 58, 4, pal::Red, 1.5f);
            Disc(p, 32, 58, 3, pal::Blue, 1.5f);
            Disc(p, 68, 58, 3, pal::Green, 1.5f);
            Disc(p, 50, 10, 3, pal::Cream, 1.5f);
            break;
    }
}

// 100 x 40, worn over both eyes.
void Glasses(eng::Painter& p, int v) {
    auto pair = [](auto lens) {
        lens(28.0f);
        lens(72.0f);
    };
    switch (v % 6) {
        case 0:  // Round.
            pair([&p](float x) {
                p.NewPath();
                p.Circle(x, 20, 15);
                p.Fill(pal::Glass.WithAlpha(0.35f));
                p.NewPath();
                p.Circle(x, 20, 15);
                p.Stroke(pal::Ink, 3);
            });
            Curve(p, {43, 18}, {50, 14}, {57, 18}, 3, pal::Ink);
            break;
        case 1:  // Sunglasses.
            pair([&p](float x) { Box(p, x - 18, 8, 36, 22, 9, Hex(0x2E2E3A)); });
            Line(p, 46, 14, 54, 14, 3, pal::Ink);
            Shine(p, 20, 14, 5, 2);
            Shine(p, 64, 14, 5, 2);
            break;
        case 2:  // Hearts.
            pair([&p](float x) {
                HeartPath(p, x, 21, 32);
                FillOutlined(p, pal::Rose.WithAlpha(0.85f));
            });
            Line(p, 44, 16, 56, 16, 3, pal::Ink);
            break;
        case 3:  // Stars.
            pair([&p](float x) {
                StarPath(p, x, 21, 19, 9, 5);
                FillOutlined(p, pal::Yellow.WithAlpha(0.9f));
            });
            Line(p, 44, 18, 56, 18, 3, pal::Ink);
            break;
        case 4:  // Ski goggles: one wide lens on a strap.
            Box(p, 0, 14, 100, 10, 3, pal::Teal, 2);
            p.NewPath();
            p.RoundedRect(10, 4, 80, 32, 14);
            p.SetLineJoin(eng::LineJoin::Round);
            p.FillPreserve(
                eng::Gradient::Linear({0, 4}, {0, 36}, {{0.0f, pal::Yellow}, {1.0f, pal::Orange}}));
            p.Stroke(pal::Ink, 4);
            Shine(p, 30, 12, 10, 2.5f);
            break;
        default:  // Diamonds.
            pair([&p](float x) {
                p.NewPath();
                p.Polygon({{x, 2}, {x + 18, 20}, {x, 38}, {x - 18, 20}});
                FillOutlined(p, Hex(0xCDEBF7, 0.8f));
                Line(p, x - 18, 20, x + 18, 20, 1.2f, pal::White);
                Line(p, x, 2, x, 38, 1.2f, pal::White);
            });
            Line(p, 46, 20, 54, 20, 3, pal::Ink);
            break;
    }
}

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

// 100 x 90: a shirt over the pet's body.
void Clothes(eng::Painter& p, int v) {
    const eng::Color cloth[] = {pal::Sky,   pal::White,    pal::Green,
                                pal::White, Hex(0x2E2E3A), pal::Grey};
    auto shirt = [](eng::Painter& q) {
        q.MoveTo(30, 6);
        q.CurveTo(40, 14, 60, 14, 70, 6);
        q.LineTo(96, 26);
        q.LineTo(84, 44);
        q.LineTo(76, 38);
        q.LineTo(78, 86);
        q.LineTo(22, 86);
        q.LineTo(24, 38);
        q.LineTo(16, 44);
        q.LineTo(4, 26);
        q.ClosePath();
    };
    p.NewPath();
    shirt(p);
    p.Fill(cloth[v % 6]);
    p.Save();
    p.NewPath();
    shirt(p);
    p.Clip();
    switch (v % 6) {
        case 0:
            break;
        case 1:
            for (int i = 0; i < 6; ++i)
                Box(p, 0, 18 + i * 13.0f, 100, 6, 0, pal::Navy, 0);
            break;
        case 2:  // Hoodie: a hood at the neck, a pocket and strings.
            Box(p, 34, 58, 32, 18, 6, Shade(pal::Green, 0.12f), 2);
            Line(p, 44, 14, 42, 34, 2, pal::White);
            Line(p, 56, 14, 58, 34, 2, pal::White);
            break;
        case 3:  // Sailor suit.
            Shape(p, {{28, 4}, {72, 4}, {66, 30}, {50, 44}, {34, 30}}, pal::Navy, 2);
            Line(p, 30, 12, 70, 12, 2, pal::White);
            Shape(p, {{50, 40}, {40, 50}, {40, 34}}, pal::Red, 1.5f);
            Shape(p, {{50, 40}, {60, 50}, {60, 34}}, pal::Red, 1.5f);
            break;
        case 4:  // Tuxedo.
            Shape(p, {{36, 8}, {64, 8}, {58, 86}, {42, 86}}, pal::White, 1.5f);
            Shape(p, {{50, 16}, {40, 10}, {40, 22}}, pal::Ink, 0);
            Shape(p, {{50, 16}, {60, 10}, {60, 22}}, pal::Ink, 0);
            Disc(p, 50, 40, 2, pal::Ink, 0);
            Disc(p, 50, 54, 2, pal::Ink, 0);
            break;
        default:  // Astronaut: a chest panel with buttons.
            Box(p, 34, 34, 32, 22, 3, pal::White, 2);
            Disc(p, 42, 45, 3, pal::Red, 1.2f);
            Disc(p, 50, 45, 3, pal::Blue, 1.2f);
            Disc(p, 58, 45, 3, pal::Yellow, 1.2f);
            Box(p, 4, 22, 20, 8, 0, pal::Orange, 0);
            Box(p, 76, 22, 20, 8, 0, pal::Orange, 0);
            break;
    }
    p.Restore();
    p.NewPath();
    shirt(p);
    p.SetLineJoin(eng::LineJoin::Round);
    p.Stroke(pal::Ink, kLine);
}

// 100 x 100: a fur swatch with a paw print.
void Fur(eng::Painter& p, int v) {
    const PetLook look = FurLook(v);
    Disc(p, 50, 50, 44, look.fur);
    if (look.stripes)
        for (int i = 0; i < 3; ++i)
            Curve(p, {22 + i * 20.0f, 14}, {30 + i * 20.0f, 30}, {24 + i * 20.0f, 44}, 5,
                  look.furShade);
    Blob(p, 50, 64, 14, 12, look.limbs, 2);
    for (int i = 0; i < 3; ++i)
        Disc(p, 36 + i * 14.0f, 46 - (i == 1 ? 4.0f : 0.0f), 6, look.limbs, 2);
    Blob(p, 50, 66, 8, 6, look.inner, 0);
}

// Wearing nothing in a slot: the slot's thing as a faint dashed outline, crossed out.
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
