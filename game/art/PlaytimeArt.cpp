/*
 * Paints each picture back to front from the shape helpers, so a later shape covers part of an
 * earlier one and the order of the calls decides what shows. Pictures with fixed looks are built
 * once into a function-local static, and later calls return that same pointer. The wheel and the
 * two keys depend on their arguments, so they go to MakePicture on each call, with the colours
 * written into the name. Their painters capture those colours by value and so do not rely on the
 * caller's references staying alive.
 */
#include "game/art/PlaytimeArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {

eng::PicturePtr ConsolePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-console", {100, 100}, [](eng::Painter& p) {
            GroundShadow(p, 50, 92, 40, 6);
            Box(p, 8, 22, 84, 66, 16, pal::Teal);
            Box(p, 26, 30, 48, 30, 6, pal::Navy, 2.5f);
            Shine(p, 38, 38, 8, 4);
            // Two bars crossing at (24, 69) make the direction pad; the upright one goes on
            // second, so it lies over the flat one.
            Box(p, 16, 66, 16, 6, 2, pal::Cream, 2);
            Box(p, 21, 61, 6, 16, 2, pal::Cream, 2);
            Disc(p, 72, 66, 5, pal::Red, 2);
            Disc(p, 82, 74, 5, pal::Yellow, 2);
        });
    return picture;
}

eng::PicturePtr ColourWheelPicture(const std::array<eng::Color, 4>& colours) {
    std::string name = "play-wheel";
    for (const eng::Color& c : colours)
        name += "-" + std::to_string(static_cast<int>(c.r * 255)) +
                std::to_string(static_cast<int>(c.g * 255)) +
                std::to_string(static_cast<int>(c.b * 255));
    return eng::MakePicture(name, {100, 100}, [colours](eng::Painter& p) {
        constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
        // The cream disc is 3 units wider than the sectors, which leaves a pale rim around them.
        Disc(p, 50, 50, 47, pal::Cream, 3);
        // Sector 0 runs from -90° to 0°, the upper right quarter of the picture; sector 1 is the
        // upper left, 2 the lower left and 3 the lower right. This order has to stay in step with
        // the world angles 90° × i, or the colours no longer match the sectors.
        for (int i = 0; i < 4; ++i) {
            // Picture y runs down, so the world's anticlockwise angle a is -a here.
            const float a0 = -kQuarter * static_cast<float>(i + 1);
            const float a1 = -kQuarter * static_cast<float>(i);
            WedgePath(p, 50, 50, 44, a0, a1);
            FillOutlined(p, colours[static_cast<std::size_t>(i)], 2.5f);
        }
        // The hub comes after the sectors, because it hides the point where their four outlines
        // meet.
        Disc(p, 50, 50, 11, pal::Cream, 3);
        Shine(p, 30, 28, 10, 6);
    });
}

// With size 80 around (50, 52), the drop's tip is at y = 12 and its round end reaches y = 96, so
// the whole shape fits the picture.
eng::PicturePtr ColourPointerPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-pointer", {100, 100}, [](eng::Painter& p) {
            // A drop whose tip points up at the wheel.
            DropPath(p, 50, 52, 80);
            FillOutlined(p, pal::White, 4);
            Shine(p, 40, 58, 8, 10);
        });
    return picture;
}

}  // namespace art

namespace art {

namespace {
// Joins the three channels as whole numbers with dots between them, so (1, 23, 4) and (12, 3, 4)
// give different names. The casts cut fractions off: 0.5 becomes 127. Alpha takes no part.
std::string ColourName(const eng::Color& c) {
    return std::to_string(static_cast<int>(c.r * 255)) + "." +
           std::to_string(static_cast<int>(c.g * 255)) + "." +
           std::to_string(static_cast<int>(c.b * 255));
}
}  // namespace

eng::PicturePtr TreadmillPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-treadmill", {100, 100}, [](eng::Painter& p) {
            GroundShadow(p, 50, 90, 42, 6);
            // The post goes on before the panel and the deck, which hide its two round ends at
            // (70, 30) and (82, 78).
            Line(p, 70, 30, 82, 78, 7, pal::GreyDark);
            Box(p, 58, 20, 34, 14, 6, pal::Teal, 3);
            Box(p, 8, 70, 84, 16, 8, pal::GreyDark);
            Box(p, 14, 64, 72, 10, 5, pal::Navy, 2.5f);
            Disc(p, 18, 78, 5, pal::Grey, 2);
            Disc(p, 82, 78, 5, pal::Grey, 2);
        });
    return picture;
}

eng::PicturePtr TreadmillBeltPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-treadmill-belt", {200, 60}, [](eng::Painter& p) {
            GroundShadow(p, 100, 50, 92, 8);
            Box(p, 6, 18, 188, 30, 14, pal::GreyDark, 3);
            Box(p, 16, 12, 168, 14, 7, pal::Navy, 2.5f);
            // The slanted marks start at x = 30 and step by 28, so the last spans 170 to 178,
            // still inside the belt that ends at 184.
            for (int i = 0; i < 6; ++i)
                Line(p, 30.0f + 28.0f * i, 16, 38.0f + 28.0f * i, 22, 2.5f, pal::Sky);
            Disc(p, 24, 34, 7, pal::Grey, 2.5f);
            Disc(p, 176, 34, 7, pal::Grey, 2.5f);
        });
    return picture;
}

eng::PicturePtr DumbbellPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-dumbbell", {100, 100}, [](eng::Painter& p) {
            // The bar runs from 26 to 74 and each weight overlaps its end by 4 units, so the
            // weights must follow it to look threaded on.
            Box(p, 26, 44, 48, 12, 6, pal::Grey);
            Box(p, 8, 26, 22, 48, 9, pal::Red);
            Box(p, 70, 26, 22, 48, 9, pal::Red);
            Shine(p, 16, 36, 4, 7);
            Shine(p, 78, 36, 4, 7);
        });
    return picture;
}

eng::PicturePtr GuitarPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-guitar", {100, 100}, [](eng::Painter& p) {
            // The guitar is drawn upright around the origin, then moved to the centre and leaned
            // about 34° to the left. Save and Restore keep that transform from reaching whatever
            // is painted next.
            p.Save();
            p.Translate(50, 50);
            p.Rotate(-0.6f);
            Box(p, -5, -46, 10, 46, 3, pal::WoodDark);
            Box(p, -8, -50, 16, 10, 3, pal::Chocolate);
            // Two overlapping ellipses form the waisted body; they also cover the lower end of the
            // neck, which is why the neck comes first.
            Blob(p, 0, 14, 20, 16, pal::Orange);
            Blob(p, 0, 30, 26, 20, pal::Orange);
            Disc(p, 0, 20, 6, pal::Chocolate, 2);
            Box(p, -10, 36, 20, 5, 2, pal::Chocolate, 2);
            // The strings start on the neck at y = -42 and end on the bridge at y = 38, so they
            // follow both of them and the sound hole.
            for (float x : {-2.5f, 0.0f, 2.5f})
                Line(p, x, -42, x, 38, 0.8f, pal::Cream);
            Shine(p, -10, 24, 6, 4);
            p.Restore();
        });
    return picture;
}

eng::PicturePtr StageCurtainPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-stage-curtain", {100, 160}, [](eng::Painter& p) {
            // Zero radius and zero line give a plain fill right up to the picture's edges, with no
            // ink border.
            Box(p, 0, 0, 100, 160, 0, pal::Cherry, 0);
            // Each fold is a dark stroke with a thin light one beside it, repeated every 17 units.
            // The folds begin at y = 14, so the gold rail, which reaches down to y = 16, has to be
            // painted after them to cover their tops.
            for (int i = 0; i < 6; ++i) {
                const float x = 8.0f + 17.0f * i;
                Line(p, x, 14, x + 2, 156, 6, Shade(pal::Cherry, 0.18f));
                Line(p, x + 6, 14, x + 7, 156, 3, Lighten(pal::Cherry, 0.2f));
            }
            // The rail sticks out 4 units on either side, which puts its rounded ends and side
            // outlines outside the picture.
            Box(p, -4, -2, 108, 18, 6, pal::Gold, 3);
            Speckles(p, 4, 150, 92, 8, 12, 1.5f, pal::Gold, 5);
        });
    return picture;
}

eng::PicturePtr InstrumentsPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("play-instruments", {160, 100}, [](eng::Painter& p) {
            GroundShadow(p, 80, 94, 74, 6);
            // The drums behind.
            Box(p, 8, 30, 40, 44, 10, pal::Blue);
            Blob(p, 28, 30, 20, 6, pal::Cream, 2.5f);
            Box(p, 112, 30, 40, 44, 10, pal::Blue);
            Blob(p, 132, 30, 20, 6, pal::Cream, 2.5f);
            Disc(p, 80, 22, 14, pal::Gold, 2.5f);
            // The xylophone in front: eight bars, longest on the left.
            Line(p, 30, 64, 30, 94, 4, pal::WoodDark);
            Line(p, 130, 64, 130, 94, 4, pal::WoodDark);
            const eng::Color bars[] = {pal::Red,  pal::Orange, pal::Yellow, pal::Green,
                                       pal::Teal, pal::Blue,   pal::Purple, pal::Rose};
            // Each bar is 2 units shorter than the one before and centred on y = 80: the first
            // spans 65 to 95, the last, 16 high, 72 to 88. A step of 14 with a width of 12 leaves
            // a gap of 2 between bars.
            for (int i = 0; i < 8; ++i) {
                const float h = 30.0f - 2.0f * i;
                Box(p, 26.0f + 14.0f * i, 80 - h / 2, 12, h, 3, bars[i], 2);
            }
        });
    return picture;
}

eng::PicturePtr XylophoneKeyPicture(const eng::Color& bar) {
    return eng::MakePicture("play-xylophone-key-" + ColourName(bar), {100, 100},
                            [bar](eng::Painter& p) {
                                Box(p, 10, 6, 80, 88, 16, bar, 4);
                                Disc(p, 50, 20, 5, pal::Cream, 2);
                                Disc(p, 50, 80, 5, pal::Cream, 2);
                                Shine(p, 30, 30, 8, 14);
                            });
}

eng::PicturePtr DrumKeyPicture(const eng::Color& skin) {
    return eng::MakePicture("play-drum-key-" + ColourName(skin), {100, 100},
                            [skin](eng::Painter& p) {
                                // Radius 44 under radius 34 leaves a blue rim 10 units wide around
                                // the skin.
                                Disc(p, 50, 50, 44, pal::Blue, 4);
                                Disc(p, 50, 50, 34, skin, 3);
                                Shine(p, 36, 34, 10, 6);
                            });
}

}  // namespace art
