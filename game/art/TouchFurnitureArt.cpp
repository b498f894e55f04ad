/*
 * Draws a panda, a chair and claw marks, and synthesises a squeak and a creak. Each function
 * builds its picture or clip once in a local static and returns that same pointer from then on.
 * Pictures are layered back to front, so moving a statement changes what covers what. The sound
 * recipes run only when samples are needed: they render tones, join or mix them, filter, then set
 * the peak and fade the ends.
 */
#include "game/art/TouchFurnitureArt.h"

#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/Synth.h"

namespace art {
namespace {
constexpr eng::Color kPandaBlack = Hex(0x3A3236);
constexpr eng::Color kPandaWhite = Hex(0xFFFBF4);
}  // namespace

eng::PicturePtr PandaFigure() {
    static eng::PicturePtr pic = eng::MakePicture("touch-panda", {100, 110}, [](eng::Painter& p) {
        GroundShadow(p, 50, 104, 34, 5);
        // Body, arms and feet.
        Blob(p, 50, 76, 30, 26, kPandaWhite);
        Blob(p, 24, 72, 9, 15, kPandaBlack);
        Blob(p, 76, 72, 9, 15, kPandaBlack);
        Blob(p, 34, 98, 12, 8, kPandaBlack);
        Blob(p, 66, 98, 12, 8, kPandaBlack);
        Disc(p, 34, 98, 4, pal::Pink, 0);
        Disc(p, 66, 98, 4, pal::Pink, 0);
        // Head with ears and eye patches.
        Disc(p, 26, 16, 10, kPandaBlack);
        Disc(p, 74, 16, 10, kPandaBlack);
        // Drawn after the body and ears, so the head covers the top of the body and the inner part
        // of each ear.
        Blob(p, 50, 38, 30, 26, kPandaWhite);
        Blob(p, 38, 36, 8, 10, kPandaBlack, 0);
        Blob(p, 62, 36, 8, 10, kPandaBlack, 0);
        // The eye dots sit one unit nearer the nose than the patches' centres (39 against 38, 61
        // against 62).
        Disc(p, 39, 35, 3, pal::White, 0);
        Disc(p, 61, 35, 3, pal::White, 0);
        Blob(p, 50, 48, 5, 3.5f, kPandaBlack, 0);
        Curve(p, {44, 54}, {50, 59}, {56, 54}, 2.0f, pal::InkSoft);
        Disc(p, 30, 48, 4, pal::Blush, 0);
        Disc(p, 70, 48, 4, pal::Blush, 0);
        Shine(p, 38, 22, 10, 5);
    });
    return pic;
}

eng::PicturePtr Chair() {
    static eng::PicturePtr pic = eng::MakePicture("touch-chair", {100, 120}, [](eng::Painter& p) {
        const eng::Color wood = pal::Orange;
        const eng::Color woodDark = Shade(wood, 0.25f);
        GroundShadow(p, 50, 114, 40, 5);
        // Back legs, then the back rest with its slats.
        Box(p, 18, 8, 10, 104, 4, woodDark);
        Box(p, 72, 8, 10, 104, 4, woodDark);
        Box(p, 16, 6, 68, 14, 6, wood);
        Box(p, 26, 24, 10, 38, 3, Lighten(wood, 0.2f));
        Box(p, 45, 24, 10, 38, 3, Lighten(wood, 0.2f));
        Box(p, 64, 24, 10, 38, 3, Lighten(wood, 0.2f));
        // Seat and front legs.
        Box(p, 10, 62, 80, 14, 6, wood);
        Shine(p, 34, 66, 18, 3);
        // The front legs start 2 units above the seat's lower edge, leaving no gap. They stand 4
        // units further out than the back legs and end 2 lower, so a strip of each back leg shows
        // on the inside.
        Box(p, 14, 74, 10, 40, 4, wood);
        Box(p, 76, 74, 10, 40, 4, wood);
    });
    return pic;
}

eng::PicturePtr ScratchMarks() {
    static eng::PicturePtr pic = eng::MakePicture("touch-scratch", {100, 100}, [](eng::Painter& p) {
        for (int i = 0; i < 3; ++i) {
            // The strokes start at x = 22, 44 and 66; the last leans out to 80, still inside the
            // 100 units.
            const float x = 22.0f + 22.0f * static_cast<float>(i);
            Curve(p, {x, 10}, {x + 14, 50}, {x + 6, 90}, 9.0f, Shade(pal::Red, 0.1f));
            // The thin light stroke starts 6 units lower and stops 8 sooner than the wide one,
            // which leaves a dark rim around it.
            Curve(p, {x + 1, 16}, {x + 12, 50}, {x + 6, 82}, 3.0f, Lighten(pal::Red, 0.4f));
        }
    });
    return pic;
}

eng::ClipPtr PandaSqueak() {
    using namespace synth;
    static eng::ClipPtr clip = ToDeferredClip("panda-squeak", [] {
        Tone squeak;
        squeak.wave = Wave::Triangle;
        squeak.frequency = 900;
        squeak.endFrequency = 1500;
        squeak.seconds = 0.16f;
        squeak.volume = 0.6f;
        squeak.vibratoHz = 30;
        squeak.vibratoSemitones = 0.8f;
        squeak.envelope = {0.005f, 0.05f, 0.6f, 0.05f};
        // Copies the wave, vibrato and envelope, then starts at 1500 Hz, where the first squeak
        // ended, so the pitch rises and falls back.
        Tone down = squeak;
        down.frequency = 1500;
        down.endFrequency = 800;
        down.seconds = 0.2f;
        Tone giggle;
        giggle.frequency = Note("E6");
        giggle.seconds = 0.09f;
        giggle.volume = 0.35f;
        giggle.envelope = {0.003f, 0.04f, 0.3f, 0.03f};
        Tone giggle2 = giggle;
        giggle2.frequency = Note("G6");
        // Each tone's release brings it to silence by its end, so the parts join without a jump.
        // The whole lasts 0.16 + 0.2 + 0.05 + 3 x 0.09 = 0.68 s.
        Samples out = Concat({Render(squeak), Render(down), Silence(0.05f), Render(giggle),
                              Render(giggle2), Render(giggle)});
        LowPass(out, 7000);
        Normalize(out, 0.7f);
        Declick(out);
        return out;
    });
    return clip;
}

eng::ClipPtr ChairCreak() {
    using namespace synth;
    static eng::ClipPtr clip = ToDeferredClip("chair-creak", [] {
        Tone creak;
        creak.wave = Wave::Saw;
        creak.frequency = 180;
        creak.endFrequency = 260;
        creak.seconds = 0.35f;
        creak.volume = 0.5f;
        creak.vibratoHz = 22;
        // The wobble swings the pitch 1.5 semitones either way, a factor of about 1.09: at 180 Hz,
        // roughly 165 to 196 Hz.
        creak.vibratoSemitones = 1.5f;
        creak.envelope = {0.02f, 0.1f, 0.6f, 0.1f};
        Samples out = Render(creak);
        // Filter before mixing in the knock: its 160 to 90 Hz sweep lies far below the 700 Hz band
        // and would be mostly lost.
        BandPass(out, 700, 3.0f);
        Tone knock;
        knock.wave = Wave::Triangle;
        knock.frequency = 160;
        knock.endFrequency = 90;
        knock.seconds = 0.08f;
        knock.volume = 0.7f;
        // With sustain 0 the knock is silent once attack and decay are over, at 0.051 s of its
        // 0.08 s.
        knock.envelope = {0.001f, 0.05f, 0.0f, 0.02f};
        MixInto(out, Render(knock), 0.0f);
        // One factor scales the finished mix, so the balance between creak and knock is kept.
        Normalize(out, 0.7f);
        Declick(out);
        return out;
    });
    return clip;
}

}  // namespace art
