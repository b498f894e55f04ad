/*
 * Draws the wheel, its marks, the ball and the launcher, and synthesises the shot sound. Each
 * picture and the clip are made on the first call and held in a static, so callers share them. The
 * pictures are 100 units square and built up from back to front, each later shape leaving a rim of
 * the one below it.
 */
#include "game/art/CircleShooterArt.h"

#include <cmath>
#include <numbers>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/Synth.h"

namespace art {

eng::PicturePtr ShooterWheelPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("shooter-wheel", {100, 100}, [](eng::Painter& p) {
            Disc(p, 50, 50, 47, pal::Lilac, 3);
            Disc(p, 50, 50, 38, pal::Cream, 2.5f);
            // Spokes, so the turn reads at a glance.
            for (int i = 0; i < 8; ++i) {
                // Eight spokes, an eighth of a turn apart. For i = 2 the angle is pi / 2, and as y
                // grows downwards the spoke runs straight down, from (50, 64) to (50, 84). The
                // radii 14 and 34 keep it between the hub (13) and the face's edge (38).
                const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 4.0f;
                Line(p, 50 + 14 * std::cos(a), 50 + 14 * std::sin(a), 50 + 34 * std::cos(a),
                     50 + 34 * std::sin(a), 2.5f, Lighten(pal::Purple, 0.45f));
            }
            Disc(p, 50, 50, 13, pal::Yellow, 2.5f);
            StarPath(p, 50, 50, 9, 4, 5);
            FillOutlined(p, pal::Gold, 1.5f);
        });
    return picture;
}

eng::PicturePtr ShooterPocketPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("shooter-pocket", {100, 100}, [](eng::Painter& p) {
            Disc(p, 50, 50, 44, pal::Mint, 4);
            // Radius 28 on 44 leaves 16 units of mint as the hoop; the teal disc of 17 leaves 11
            // of navy.
            Disc(p, 50, 50, 28, pal::Navy, 3);
            Disc(p, 50, 50, 17, Lighten(pal::Teal, 0.2f), 0);
            StarPath(p, 50, 50, 12, 5, 5);
            FillOutlined(p, pal::Yellow, 1.5f);
            // About 30 units from the centre, so the highlight falls on the mint hoop and not in
            // the opening.
            Shine(p, 34, 24, 10, 5);
        });
    return picture;
}

eng::PicturePtr ShooterSpikePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("shooter-spike", {100, 100}, [](eng::Painter& p) {
            StarPath(p, 50, 50, 46, 30, 10);
            FillOutlined(p, pal::Cherry, 3.5f);
            // Smaller than the star's inner radius of 30, so the darker burr shows all the way
            // round.
            Disc(p, 50, 50, 26, pal::Red, 3);
            // A frown of two slanted eyes: plainly a thing to avoid.
            Line(p, 38, 44, 46, 48, 4, pal::Ink);
            Line(p, 62, 44, 54, 48, 4, pal::Ink);
            Shine(p, 42, 36, 7, 4);
        });
    return picture;
}

eng::PicturePtr ShooterBallPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("shooter-ball", {100, 100}, [](eng::Painter& p) {
            Disc(p, 50, 50, 44, pal::Rose, 4);
            const eng::Color thread = Shade(pal::Rose, 0.25f);
            // No clip is set, so the threads' ends are chosen to lie within the ball's radius of
            // 44; (14, 40) is about 37 from the centre.
            Curve(p, {14, 40}, {50, 20}, {86, 44}, 4, thread);
            Curve(p, {12, 58}, {50, 38}, {88, 62}, 4, thread);
            Curve(p, {22, 78}, {52, 58}, {80, 80}, 4, thread);
            Shine(p, 34, 30, 12, 7);
        });
    return picture;
}

eng::PicturePtr ShooterLauncherPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("shooter-launcher", {100, 100}, [](eng::Painter& p) {
            GroundShadow(p, 50, 92, 38, 6);
            Box(p, 34, 8, 32, 58, 12, pal::Purple, 3.5f);
            Box(p, 30, 4, 40, 14, 7, Lighten(pal::Purple, 0.3f), 3);
            // The foot covers y = 56 to 92 and is drawn after the barrel, so it hides the barrel's
            // lower end at 66.
            Blob(p, 50, 74, 36, 18, pal::Lilac, 3.5f);
            StarPath(p, 50, 73, 9, 4, 5);
            FillOutlined(p, pal::Yellow, 1.5f);
            Shine(p, 41, 24, 4, 12);
        });
    return picture;
}

eng::ClipPtr ShooterShotSound() {
    static const eng::ClipPtr clip = synth::ToDeferredClip("ShooterShot", [] {
        using namespace synth;
        Tone pop;
        pop.wave = Wave::Sine;
        pop.frequency = Note("C5");
        pop.endFrequency = Note("G5");
        pop.seconds = 0.09f;
        pop.volume = 0.7f;
        pop.envelope = {0.002f, 0.05f, 0.3f, 0.03f};
        Tone air;
        air.wave = Wave::Noise;
        // Shorter than the pop's 0.09 seconds, so the breath of air is over first.
        air.seconds = 0.06f;
        air.volume = 0.25f;
        air.envelope = {0.001f, 0.03f, 0.0f, 0.02f};
        air.seed = 7;
        Samples noise = Render(air);
        BandPass(noise, 2400, 1.2f);
        Samples out = Mix({Render(pop), noise});
        // Levelled after mixing, since the sum of the two layers decides the peak.
        Normalize(out, 0.7f);
        Declick(out);
        return out;
    });
    return clip;
}

}  // namespace art
