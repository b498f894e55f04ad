/*
 * Draws the maze game's pictures and synthesises its level-up chime. Each picture function passes
 * a name, a size and a drawing callback to MakePicture; the two balls share ShadedBall for the
 * body and then paint their faces over it. The chime is kept in a static, so later calls return
 * the same clip.
 */
#include "game/art/MazeBallsArt.h"

#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/Synth.h"

namespace art {
namespace {

// A shaded ball: a radial gradient lit from the upper left, the ink outline and a shine.
void ShadedBall(eng::Painter& p, const eng::Color& body) {
    p.NewPath();
    // 6.2832 is slightly more than a full turn, so the circle closes without a gap.
    p.Arc(50, 50, 46, 0, 6.2832f);
    // The plain body colour is reached 0.55 x 62, about 34 units, from the highlight. The upper
    // left rim is only about 25 units away and stays lighter, while the opposite rim gets the full
    // shade.
    p.FillPath(eng::Gradient::Radial(
                   {36, 34}, 62,
                   {{0.0f, Lighten(body, 0.45f)}, {0.55f, body}, {1.0f, Shade(body, 0.35f)}}),
               true);
    p.StrokePath(pal::Ink, kLine, false);
    Shine(p, 34, 28, 13, 8);
}

}  // namespace

eng::PicturePtr MazePlayerBallPicture() {
    return eng::MakePicture("maze-player-ball", {100, 100}, [](eng::Painter& p) {
        ShadedBall(p, pal::Yellow);
        // A happy face.
        Disc(p, 38, 50, 6, pal::Iris, 0);
        Disc(p, 62, 50, 6, pal::Iris, 0);
        // The glints sit 2 units up and left of each eye's centre, on the side the ball is lit
        // from.
        Disc(p, 36, 48, 2, pal::White, 0);
        Disc(p, 60, 48, 2, pal::White, 0);
        Curve(p, {38, 64}, {50, 74}, {62, 64}, 4, pal::Ink);
        Blob(p, 28, 62, 6, 4, pal::Blush.WithAlpha(0.7f), 0);
        Blob(p, 72, 62, 6, 4, pal::Blush.WithAlpha(0.7f), 0);
    });
}

eng::PicturePtr MazeEnemyBallPicture() {
    return eng::MakePicture("maze-enemy-ball", {100, 100}, [](eng::Painter& p) {
        ShadedBall(p, pal::Purple);
        // Grumpy eyes under slanted brows.
        Disc(p, 38, 52, 7, pal::White, 0);
        Disc(p, 62, 52, 7, pal::White, 0);
        // The pupils are shifted 2 units inward and 2 down from the whites, which makes the stare
        // cross.
        Disc(p, 40, 54, 3.5f, pal::Iris, 0);
        Disc(p, 60, 54, 3.5f, pal::Iris, 0);
        // The brows drop from y 38 at the outer ends to 45 at the inner ones; swapping the heights
        // would make the ball look worried instead.
        Line(p, 28, 38, 46, 45, 5, pal::Ink);
        Line(p, 72, 38, 54, 45, 5, pal::Ink);
        // The middle point is higher than the ends (66 against 72), which bends the mouth into a
        // frown; the player's smile does the reverse.
        Curve(p, {40, 72}, {50, 66}, {60, 72}, 4, pal::Ink);
    });
}

eng::PicturePtr MazeBallShadowPicture() {
    return eng::MakePicture("maze-ball-shadow", {100, 100}, [](eng::Painter& p) {
        p.NewPath();
        p.Arc(50, 50, 48, 0, 6.2832f);
        // The gradient's radius equals the circle's, so the ink has faded to nothing at the edge
        // and no hard rim shows.
        p.FillPath(eng::Gradient::Radial({50, 50}, 48,
                                         {{0.0f, pal::Ink.WithAlpha(0.45f)},
                                          {0.6f, pal::Ink.WithAlpha(0.25f)},
                                          {1.0f, pal::Ink.WithAlpha(0.0f)}}),
                   false);
    });
}

eng::PicturePtr MazeCoinPicture() {
    return eng::MakePicture("maze-coin", {100, 100}, [](eng::Painter& p) {
        Disc(p, 50, 50, 44, pal::Gold);
        Disc(p, 50, 50, 32, pal::Yellow, 2);
        StarPath(p, 50, 51, 18, 8, 5);
        FillOutlined(p, pal::GoldDark, 0);
        Shine(p, 36, 30, 10, 6);
    });
}

eng::PicturePtr MazeHudPlatePicture() {
    return eng::MakePicture("maze-hud-plate", {170, 60},
                            [](eng::Painter& p) { Box(p, 3, 3, 164, 54, 26, pal::Cream, 4); });
}

eng::ClipPtr MazeLevelUpSound() {
    static eng::ClipPtr clip = synth::ToDeferredClip("LevelUp", [] {
        using namespace synth;
        const auto note = [](const char* name, float seconds) {
            Tone t;
            t.wave = Wave::Triangle;
            t.frequency = Note(name);
            t.seconds = seconds;
            t.volume = 0.6f;
            // Two of the times scale with the note so that the envelope fits: a 0.07 s note uses
            // 0.003 + 0.042 + 0.021 = 0.066 s.
            t.envelope = {0.003f, seconds * 0.6f, 0.25f, seconds * 0.3f};
            return Render(t);
        };
        Samples out =
            Concat({note("G5", 0.07f), note("C6", 0.07f), note("E6", 0.07f), note("G6", 0.2f)});
        Tone sparkle;
        sparkle.wave = Wave::Sine;
        sparkle.frequency = Note("C7");
        sparkle.seconds = 0.15f;
        sparkle.volume = 0.25f;
        sparkle.envelope = {0.002f, 0.1f, 0.1f, 0.04f};
        // 0.21 s is the length of the first three notes, so the sparkle starts together with the
        // final G6. Change it along with their durations.
        MixInto(out, Render(sparkle), 0.21f);
        LowPass(out, 9000);
        // Levels are set after the low-pass, because filtering changes the peak.
        Normalize(out, 0.7f);
        Declick(out);
        return out;
    });
    return clip;
}

}  // namespace art
