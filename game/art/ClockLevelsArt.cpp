/*
 * Draws the clock game's pieces as separate pictures, each made once and held in a static. The
 * face, hands, cap and ring share a 100 x 100 box with the clock's centre at (50, 50), so they fit
 * when laid over each other at the same place and size. The game's face and the level list's clock
 * use one tick painter with the same radius and differ in colour. Moving a centre or a radius in
 * one picture breaks its fit with the others.
 */
#include "game/art/ClockLevelsArt.h"

#include <cmath>
#include <numbers>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Twelve ticks round a face of radius r centred at (50, 50), the quarters longer.
void Ticks(eng::Painter& p, float r, eng::Color color) {
    for (int i = 0; i < 12; ++i) {
        // Steps of pi / 6 starting at the right; as y grows downwards, i = 3 is the tick at the
        // bottom.
        const float a = static_cast<float>(i) * kPi / 6.0f;
        // With r = 42, quarter ticks run from 31 to 40 units from the centre and the others from
        // 35 to 40.
        const float inner = i % 3 == 0 ? r - 11.0f : r - 7.0f;
        Line(p, 50 + inner * std::cos(a), 50 + inner * std::sin(a), 50 + (r - 2) * std::cos(a),
             50 + (r - 2) * std::sin(a), i % 3 == 0 ? 4.5f : 3.0f, color);
    }
}

}  // namespace

eng::PicturePtr ClockFacePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-face", {100, 100}, [](eng::Painter& p) {
            Disc(p, 50, 50, 46, pal::White, 4.0f);
            Ticks(p, 42, Hex(0xB8B0A8));
            Shine(p, 36, 30, 14, 8);
        });
    return picture;
}

// The hands point up (towards y = 0 of the picture) from the centre; the picture is the
// clock's size, so it turns about its own middle.
eng::PicturePtr ClockHandIdlePicture() {
    // The line starts 4 units below the centre, which gives the hand a short tail behind its
    // pivot.
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-hand-idle", {100, 100},
                         [](eng::Painter& p) { Line(p, 50, 54, 50, 16, 7.0f, pal::White); });
    return picture;
}

eng::PicturePtr ClockHandActivePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-hand-active", {100, 100}, [](eng::Painter& p) {
            // The shaft runs to y = 20, 2 units past the arrowhead's base at 22, so no gap shows
            // between them.
            Line(p, 50, 56, 50, 20, 9.0f, pal::White);
            Shape(p, {{50, 4}, {61, 22}, {39, 22}}, pal::White, 0.0f);
        });
    return picture;
}

eng::PicturePtr ClockCentrePicture() {
    // Radius 9 reaches past the tails of the two hands, which end 4 and 6 units below the centre.
    static const eng::PicturePtr picture = eng::MakePicture(
        "clock-centre", {100, 100}, [](eng::Painter& p) { Disc(p, 50, 50, 9, pal::White, 0.0f); });
    return picture;
}

eng::PicturePtr ClockInnerMarkPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-inner-mark", {100, 100}, [](eng::Painter& p) {
            // Starts a fresh path, so the stroke draws this ring alone.
            p.NewPath();
            // With a stroke of 4 the ring covers 29 to 33 units from the centre, just where the
            // quarter ticks begin (31).
            p.Circle(50, 50, 31);
            p.Stroke(pal::White, 4.0f);
        });
    return picture;
}

eng::PicturePtr ClockPointPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-point", {100, 100}, [](eng::Painter& p) {
            Disc(p, 50, 50, 44, Hex(0xFFFFFF, 0.35f), 0.0f);
            // Leaves 14 units of the translucent disc showing as a halo.
            Disc(p, 50, 50, 30, pal::Yellow, 5.0f);
            Shine(p, 42, 40, 10, 6);
        });
    return picture;
}

eng::PicturePtr ClockHomePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-home", {100, 100}, [](eng::Painter& p) {
            Disc(p, 50, 50, 46, pal::Cream, 4.0f);
            Ticks(p, 42, pal::InkSoft);
            Disc(p, 50, 50, 6, pal::Ink, 0.0f);
        });
    return picture;
}

eng::PicturePtr ClockHomeHandPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-home-hand", {100, 100},
                         [](eng::Painter& p) { Line(p, 50, 52, 50, 14, 6.0f, pal::Red); });
    return picture;
}

eng::PicturePtr ClockLevelButtonPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-level-button", {100, 100}, [](eng::Painter& p) {
            Box(p, 5, 5, 90, 90, 22, pal::White, 4.0f);
            Shine(p, 34, 22, 18, 6);
        });
    return picture;
}

eng::PicturePtr ClockBackdropPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("clock-backdrop", {320, 180}, [](eng::Painter& p) {
            // Each of the four circles runs past an edge of the 320 x 180 picture; this one spans
            // x = -30 to 110. Alpha of 0.10 or less keeps them faint behind the play field.
            Disc(p, 40, 150, 70, Hex(0xFFFFFF, 0.10f), 0.0f);
            Disc(p, 290, 30, 60, Hex(0xFFFFFF, 0.10f), 0.0f);
            Disc(p, 250, 170, 34, Hex(0xFFFFFF, 0.08f), 0.0f);
            Disc(p, 90, 20, 24, Hex(0xFFFFFF, 0.08f), 0.0f);
        });
    return picture;
}

}  // namespace art
