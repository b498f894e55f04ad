/*
 * Builds bathroom and bedroom pictures out of simple shapes, gradients and text. Each function
 * makes its picture on the first call and keeps it in a static, so later callers share one
 * pointer. The drawing is a lambda handed to MakePicture with a name and a size, and its
 * coordinates are in units of that size. Both windows go through one frame template that takes the
 * sky as a callable, so they differ only in what is painted behind the bars.
 */
#include "game/art/BathNightArt.h"

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {

namespace {
using eng::Gradient;

// A window frame with a cross of bars; `glass` paints the sky inside (100 x 100 units).
template <class Sky>
void Window(eng::Painter& p, Sky sky) {
    Box(p, 6, 6, 88, 88, 10, pal::WoodDark);
    // Save and Restore enclose the clip: the sky stays inside the rounded pane, while the bars,
    // outline and sill after it are drawn unclipped.
    p.Save();
    p.RoundedRect(14, 14, 72, 72, 6);
    p.Clip();
    sky(p);
    p.Restore();
    Line(p, 50, 14, 50, 86, 5, pal::Wood);
    Line(p, 14, 50, 86, 50, 5, pal::Wood);
    // Stroked after the bars, so the outline covers their ends at 14 and 86, the pane's own edges.
    p.RoundedRect(14, 14, 72, 72, 6);
    p.Stroke(pal::Ink, 3);
    Box(p, 2, 88, 96, 9, 4, pal::Wood);  // the sill
}
}  // namespace

eng::PicturePtr FoamBubblePicture() {
    static eng::PicturePtr pic = eng::MakePicture("bath-foam-bubble", {100, 100}, [](auto& p) {
        p.Circle(50, 50, 44);
        // The gradient's centre lies up and left of the bubble's, so the bright spot sits off the
        // middle and the blue is strongest at the lower right.
        p.Fill(Gradient::Radial({42, 40}, 52,
                                {{0.0f, Hex(0xFFFFFF, 0.95f)},
                                 {0.7f, Hex(0xEAF6FF, 0.85f)},
                                 {1.0f, Hex(0xB9DDF5, 0.9f)}}));
        p.Circle(50, 50, 44);
        p.Stroke(Hex(0x8EC9F0, 0.9f), 4);
        Shine(p, 36, 32, 12, 8);
    });
    return pic;
}

eng::PicturePtr WaterDropPicture() {
    static eng::PicturePtr pic = eng::MakePicture("bath-water-drop", {40, 60}, [](auto& p) {
        // A falling drop drawn as a short streak, rounder at its foot.
        p.Ellipse(20, 34, 9, 24);
        // Alpha climbs from 0.2 at the top to 0.95 at the foot, so the streak fades out upwards.
        p.Fill(Gradient::Linear({0, 8}, {0, 58},
                                {{0.0f, Hex(0x8EC9F0, 0.2f)}, {1.0f, Hex(0x5AAFE6, 0.95f)}}));
        p.Ellipse(17, 44, 3, 7);
        p.Fill(pal::Shine);
    });
    return pic;
}

eng::PicturePtr StinkLinesPicture() {
    static eng::PicturePtr pic = eng::MakePicture("bath-stink-lines", {100, 100}, [](auto& p) {
        const eng::Color green = Hex(0x9DBB4E, 0.9f);
        // Three lines at x = 22, 50 and 78. Each is two curves that meet at (x, 50), with control
        // points 14 units to the left and then to the right, which gives the S shape.
        for (int i = 0; i < 3; ++i) {
            const float x = 22.0f + i * 28.0f;
            Curve(p, {x, 92}, {x - 14, 70}, {x, 50}, 5, green);
            Curve(p, {x, 50}, {x + 14, 30}, {x, 8}, 5, green);
        }
        Disc(p, 12, 40, 4, Hex(0xB5CF6A, 0.8f), 0);
        Disc(p, 88, 62, 3, Hex(0xB5CF6A, 0.8f), 0);
    });
    return pic;
}

eng::PicturePtr LampGlowPicture() {
    static eng::PicturePtr pic = eng::MakePicture("bed-lamp-glow", {100, 100}, [](auto& p) {
        p.Rectangle(0, 0, 100, 100);
        // Alpha reaches zero at radius 50, the distance from the centre to each side, so the
        // rectangle shows no edge.
        p.Fill(Gradient::Radial({50, 50}, 50,
                                {{0.0f, Hex(0xFFE9A8, 0.75f)},
                                 {0.35f, Hex(0xFFD77A, 0.35f)},
                                 {1.0f, Hex(0xFFD77A, 0.0f)}}));
    });
    return pic;
}

eng::PicturePtr LightPoolPicture() {
    static eng::PicturePtr pic = eng::MakePicture("bed-light-pool", {100, 40}, [](auto& p) {
        p.Ellipse(50, 20, 50, 20);
        p.Fill(Gradient::Radial({50, 20}, 50,
                                {{0.0f, Hex(0xFFE3A0, 0.45f)}, {1.0f, Hex(0xFFE3A0, 0.0f)}}));
    });
    return pic;
}

eng::PicturePtr WindowDayPicture() {
    static eng::PicturePtr pic = eng::MakePicture("bed-window-day", {100, 100}, [](auto& p) {
        Window(p, [](eng::Painter& q) {
            q.Rectangle(14, 14, 72, 72);
            // The gradient spans y = 14 to 86, exactly the pane, so both end colours are seen.
            q.Fill(Gradient::Linear({0, 14}, {0, 86}, {{0.0f, pal::Sky}, {1.0f, Hex(0xDDF1FF)}}));
            Blob(q, 36, 40, 12, 6, pal::White, 0);
            Blob(q, 46, 36, 10, 7, pal::White, 0);
            Blob(q, 70, 64, 9, 5, pal::White, 0);
        });
    });
    return pic;
}

eng::PicturePtr WindowNightPicture() {
    static eng::PicturePtr pic = eng::MakePicture("bed-window-night", {100, 100}, [](auto& p) {
        Window(p, [](eng::Painter& q) {
            q.Rectangle(14, 14, 72, 72);
            q.Fill(Gradient::Linear({0, 14}, {0, 86}, {{0.0f, Hex(0x1E2A52)}, {1.0f, pal::Navy}}));
            // The moon and its halo, then a few stars.
            q.Circle(64, 32, 20);
            q.Fill(Gradient::Radial({64, 32}, 20,
                                    {{0.0f, Hex(0xFFF6D0, 0.6f)}, {1.0f, Hex(0xFFF6D0, 0.0f)}}));
            CrescentPath(q, 64, 32, 10, 6, 9, -0.6f);
            q.Fill(Hex(0xFFF1B8));
            for (int i = 0; i < 7; ++i) {
                // The remainders scatter the stars without a random source, so the sky is the same
                // each time. For i = 3, x = 20 + 87 % 60 = 47 and y = 22 + 51 % 58 = 73. Centres
                // stay within x 20 to 79 and y 22 to 79, inside the pane.
                StarPath(q, 20.0f + (i * 29) % 60, 22.0f + (i * 17) % 58, 2.6f, 1.1f, 5);
                q.Fill(Hex(0xFFF6D0, 0.9f));
            }
        });
    });
    return pic;
}

eng::PicturePtr NightShadePicture() {
    static eng::PicturePtr pic = eng::MakePicture("night-shade", {54, 96}, [](auto& p) {
        // Darkest at the edges; the moonlight from the window leaves the bed in a softer dusk.
        p.Rectangle(0, 0, 54, 96);
        // The lightest point is (30, 62), below the picture's middle; even there alpha is 0.42, so
        // the whole room is dimmed.
        p.Fill(Gradient::Radial({30, 62}, 40,
                                {{0.0f, Hex(0x27306A, 0.42f)},
                                 {0.55f, Hex(0x161B45, 0.6f)},
                                 {1.0f, Hex(0x0B0D28, 0.76f)}}));
    });
    return pic;
}

eng::PicturePtr SleepLetterPicture() {
    static eng::PicturePtr pic = eng::MakePicture("bed-sleep-letter", {60, 60}, [](auto& p) {
        // White with a soft lilac edge: it reads through the night shade.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                p.Text("Z", 30.0f + 2.0f * dx, 30.0f + 2.0f * dy, 46, Hex(0xB79CE0, 0.8f),
                       eng::TextAnchor::MiddleCenter, true);
        // Comes last to cover the middle of the nine lilac copies, which are shifted by -2, 0 or 2
        // units each way and so leave an edge about 2 units wide.
        p.Text("Z", 30, 30, 46, pal::White, eng::TextAnchor::MiddleCenter, true);
    });
    return pic;
}

}  // namespace art
