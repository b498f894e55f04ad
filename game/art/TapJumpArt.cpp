/*
 * Draws the pictures of a jumping game and synthesises its one sound. Each function keeps its
 * result in a function-local static, so the first call builds it and later calls return the same
 * pointer. The picture lambdas paint back to front, with y growing downwards, in the units of the
 * size given beside the name, so the order of statements decides what stays visible. The sound's
 * recipe captures nothing and runs only once its samples are needed.
 */
#include "game/art/TapJumpArt.h"

#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/Synth.h"

namespace art {

eng::PicturePtr JumpBallPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("jump-ball", {100, 100}, [](eng::Painter& p) {
            // Ears first, so the round head covers their feet.
            Shape(p, {{18, 34}, {24, 6}, {44, 22}}, pal::Fur, 4);
            Shape(p, {{82, 34}, {76, 6}, {56, 22}}, pal::Fur, 4);
            Shape(p, {{24, 28}, {26, 14}, {36, 22}}, pal::Pink, 0);
            Shape(p, {{76, 28}, {74, 14}, {64, 22}}, pal::Pink, 0);
            Disc(p, 50, 56, 40, pal::Fur, 4);
            // Two stripes on the forehead.
            Line(p, 44, 20, 46, 30, 4, pal::FurShade);
            Line(p, 56, 20, 54, 30, 4, pal::FurShade);
            // The muzzle has to come before the nose and mouth, which lie inside it.
            Blob(p, 50, 72, 20, 14, pal::FurLight, 0);
            Disc(p, 36, 52, 7, pal::Iris, 0);
            Disc(p, 64, 52, 7, pal::Iris, 0);
            // The irises mirror each other about x = 50, but both glints move the same way, 2
            // right and 3 up, as from one light.
            Disc(p, 38, 49, 2.5f, pal::White, 0);
            Disc(p, 66, 49, 2.5f, pal::White, 0);
            Disc(p, 50, 66, 3.5f, pal::Pink, 0);
            Curve(p, {43, 72}, {50, 78}, {57, 72}, 2.5f, pal::InkSoft);
            Blob(p, 24, 66, 6, 4, pal::Blush, 0);
            Blob(p, 76, 66, 6, 4, pal::Blush, 0);
            Shine(p, 32, 34, 10, 6);
        });
    return picture;
}

eng::PicturePtr JumpBarPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("jump-bar", {450, 40}, [](eng::Painter& p) {
            Box(p, 3, 3, 444, 34, 17, pal::Red, 4);
            // Candy stripes, slanted.
            for (float x = 20; x < 440; x += 34)
                Line(p, x, 33, x + 14, 7, 7, Lighten(pal::Red, 0.55f));
            // The stripes were painted over the bar's outline; this box has a transparent fill, so
            // it restores the outline without hiding them.
            Box(p, 3, 3, 444, 34, 17, eng::Color{0, 0, 0, 0}, 4);
            Shine(p, 80, 12, 50, 3);
        });
    return picture;
}

eng::PicturePtr JumpGroundPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("jump-ground", {600, 140}, [](eng::Painter& p) {
            // Both boxes run from x = -20 to 620 and down to y = 170, so their side and bottom
            // edges fall outside the 600 x 140 picture and only the top edge shows.
            Box(p, -20, 30, 640, 140, 30, pal::Green, 4);
            Box(p, -20, 70, 640, 100, 20, pal::GreenDark, 0);
            // Tufts and flowers.
            for (float x = 30; x < 600; x += 70) {
                Curve(p, {x, 32}, {x + 6, 16}, {x + 10, 30}, 4, pal::GreenDark);
                Curve(p, {x + 8, 32}, {x + 16, 14}, {x + 22, 30}, 4, pal::GreenDark);
            }
            for (float x = 65; x < 600; x += 140) {
                Disc(p, x, 50, 7, pal::Yellow, 2.5f);
                Disc(p, x + 40, 56, 6, pal::Rose, 2.5f);
            }
        });
    return picture;
}

eng::PicturePtr TapFingerPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("jump-finger", {100, 100}, [](eng::Painter& p) {
            // Rings where the finger touches.
            p.NewPath();
            // Angles are in radians: 3.6 to 5.8 is an arc of about 126 degrees centred near 4.7,
            // straight up from the fingertip.
            p.Arc(40, 26, 20, 3.6f, 5.8f);
            p.StrokePath(eng::Brush(pal::White), 4, false);
            p.NewPath();
            p.Arc(40, 26, 30, 3.7f, 5.7f);
            p.StrokePath(eng::Brush(Lighten(pal::Sky, 0.3f)), 4, false);
            // The hand: a pointing finger over a round palm.
            Box(p, 32, 22, 17, 46, 8, pal::Peach, 4);
            // The palm overlaps the finger's lower end, which reaches y = 68, and so hides its
            // outline there.
            Blob(p, 52, 74, 26, 20, pal::Peach, 4);
            Box(p, 32, 22, 17, 30, 8, pal::Peach, 0);
            Blob(p, 40, 28, 4, 3, Lighten(pal::Peach, 0.6f), 0);
            Curve(p, {52, 64}, {58, 58}, {64, 64}, 3, pal::InkSoft);
        });
    return picture;
}

eng::PicturePtr SparklePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("jump-sparkle", {100, 100}, [](eng::Painter& p) {
            StarPath(p, 50, 50, 44, 18, 4);
            FillOutlined(p, pal::Yellow, 4);
            Shine(p, 42, 40, 6, 4);
        });
    return picture;
}

eng::PicturePtr CloudPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("jump-cloud", {200, 100}, [](eng::Painter& p) {
            const eng::Color puff = Hex(0xFFFFFF, 0.8f);
            Disc(p, 60, 60, 30, puff, 0);
            Disc(p, 100, 45, 38, puff, 0);
            Disc(p, 145, 62, 28, puff, 0);
            // Fills the gaps under the puffs and gives a flat underside: the box ends at y = 90,
            // as do the outer discs (60 + 30 and 62 + 28).
            Box(p, 40, 60, 125, 30, 15, puff, 0);
        });
    return picture;
}

eng::ClipPtr JumpSound() {
    using namespace synth;
    static const eng::ClipPtr clip = ToDeferredClip("ballUp", [] {
        Tone spring;
        spring.wave = Wave::Triangle;
        spring.frequency = Note("G4");
        // Note gives about 392 Hz for G4 and 1175 Hz for D6, so the default exponential sweep
        // climbs 19 semitones at an even musical pace.
        spring.endFrequency = Note("D6");
        spring.seconds = 0.16f;
        spring.volume = 0.7f;
        spring.envelope = {0.002f, 0.1f, 0.35f, 0.05f};
        spring.vibratoHz = 28.0f;
        spring.vibratoSemitones = 0.6f;
        Samples out = Render(spring);
        Tone top;
        top.frequency = Note("D6");
        top.seconds = 0.08f;
        top.volume = 0.25f;
        top.envelope = {0.002f, 0.05f, 0.2f, 0.03f};
        // The top note enters just before the spring's release starts at 0.11 s, and ends at 0.18
        // s, so MixInto lengthens the 0.16 s buffer.
        MixInto(out, Render(top), 0.1f);
        LowPass(out, 8000);
        // Filtering changes the peak, so the level is set after it. Declick comes last because it
        // only scales samples down: the peak cannot pass 0.7 and both end samples become 0.
        Normalize(out, 0.7f);
        Declick(out);
        return out;
    });
    return clip;
}

}  // namespace art
