/*
 * Draws the road, the cars and the effects of the car dodge. Pictures with one fixed look are kept
 * in a static, while those that depend on a colour or a variant call MakePicture each time, under
 * a name that carries the parameter. One body painter serves both the painted cars and the wreck.
 * Shapes are laid from back to front, so the order of the calls decides what is hidden.
 */
#include "game/art/CarDodgeArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

// Makes the part of a picture's name that tells colours apart: (1, 0.5, 0) gives "255.127.0",
// since the casts cut 127.5 down. Alpha is left out, so colours that differ only in alpha get the
// same name.
std::string ColourName(const eng::Color& c) {
    return std::to_string(static_cast<int>(c.r * 255)) + "." +
           std::to_string(static_cast<int>(c.g * 255)) + "." +
           std::to_string(static_cast<int>(c.b * 255));
}

// Wheels, body, roof and glass of a car from above, in a 100 x 170 box (nose at the top).
void CarBody(eng::Painter& p, const eng::Color& body, const eng::Color& glass) {
    GroundShadow(p, 50, 92, 46, 80);
    // The wheels go before the body, which spans x = 12 to 88 and so leaves 6 units of each wheel
    // showing.
    for (float y : {36.0f, 124.0f}) {
        Box(p, 6, y, 16, 28, 5, pal::Ink, 0);
        Box(p, 78, y, 16, 28, 5, pal::Ink, 0);
    }
    Box(p, 12, 8, 76, 154, 26, body, 3.5f);
    // Bonnet and boot lines.
    Box(p, 24, 44, 52, 84, 14, Shade(body, 0.12f), 2.5f);
    // Windscreen, roof, rear window.
    Shape(p, {{26, 50}, {74, 50}, {68, 66}, {32, 66}}, glass, 2.5f);
    // A mirror of the windscreen: both panes turn their narrow edge to the roof, which lies
    // between y = 66 and 112.
    Shape(p, {{32, 112}, {68, 112}, {74, 124}, {26, 124}}, glass, 2.5f);
    Shine(p, 36, 24, 12, 6);
    // Headlights and tail lights.
    Blob(p, 27, 16, 7, 4, pal::Cream, 2);
    Blob(p, 73, 16, 7, 4, pal::Cream, 2);
    Blob(p, 27, 155, 7, 3.5f, pal::Cherry, 2);
    Blob(p, 73, 155, 7, 3.5f, pal::Cherry, 2);
}

}  // namespace

eng::PicturePtr CarTopPicture(const eng::Color& body) {
    // The lambda captures the paint by value, so the drawing does not depend on the caller's
    // colour staying alive.
    return eng::MakePicture("car-top-" + ColourName(body), {100, 170},
                            [body](eng::Painter& p) { CarBody(p, body, pal::Glass); });
}

eng::PicturePtr WreckedCarPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("car-wrecked", {100, 170}, [](eng::Painter& p) {
            // The same painter in greys keeps the wreck's outline equal to the car's; the damage
            // then goes on top.
            CarBody(p, pal::GreyDark, Shade(pal::Grey, 0.35f));
            // Soot and cracks over the body.
            Blob(p, 50, 70, 30, 24, Hex(0x3B2A22, 0.45f), 0);
            Blob(p, 38, 120, 18, 14, Hex(0x3B2A22, 0.35f), 0);
            Line(p, 30, 54, 46, 62, 2.5f, pal::Ink);
            // Starts where the line before ended, at (46, 62), so the two make one bent crack in
            // the windscreen.
            Line(p, 46, 62, 40, 66, 2.5f, pal::Ink);
            Line(p, 60, 114, 70, 122, 2.5f, pal::Ink);
            Speckles(p, 20, 20, 60, 130, 14, 2.5f, pal::Ink, 7);
        });
    return picture;
}

eng::PicturePtr RoadTilePicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("car-road-tile", {100, 100}, [](eng::Painter& p) {
            // Verges with tufts, kerbs striped red and white, grey asphalt.
            p.Rectangle(0, 0, 100, 100);
            p.Fill(pal::Green);
            Speckles(p, 1, 2, 8, 96, 6, 1.6f, pal::GreenDark, 3);
            Speckles(p, 91, 2, 8, 96, 6, 1.6f, pal::GreenDark, 11);
            // Four blocks of 25 fill the height. The even count ends on white, so the next tile's
            // red carries the pattern on.
            for (int i = 0; i < 4; ++i) {
                const float y = 25.0f * static_cast<float>(i);
                const eng::Color kerb = i % 2 == 0 ? pal::Red : pal::White;
                p.Rectangle(9, y, 4, 25);
                p.Fill(kerb);
                p.Rectangle(87, y, 4, 25);
                p.Fill(kerb);
            }
            // The asphalt fills the space between the kerbs, 13 to 87. A third of its 74 units is
            // 24.67, which puts the lane lines at 37.67 and 62.33.
            p.Rectangle(13, 0, 74, 100);
            p.Fill(Hex(0x6E6A6A));
            Speckles(p, 14, 0, 72, 100, 24, 0.9f, Hex(0x5E5A5A), 19);
            // Two dashed lane lines: dashes of 25 with gaps of 25, so the tile repeats.
            for (float x : {37.67f, 62.33f})
                for (float y : {12.5f, 62.5f}) {
                    // A dash starts at 12.5 and the last ends at 87.5, so half a gap is left at
                    // each end and two stacked tiles make a full gap of 25.
                    p.Rectangle(x - 1.2f, y, 2.4f, 25);
                    p.Fill(pal::Cream);
                }
        });
    return picture;
}

eng::PicturePtr RoofLampPicture(const eng::Color& light) {
    return eng::MakePicture("car-lamp-" + ColourName(light), {100, 100}, [light](eng::Painter& p) {
        p.Circle(50, 50, 48);
        // The glow sets its own alpha, 0.7 falling to 0 at the circle's edge; only the lamp disc
        // uses the colour's alpha.
        p.Fill(eng::Gradient::Radial({50, 50}, 48,
                                     {{0.0f, eng::Color{light.r, light.g, light.b, 0.7f}},
                                      {1.0f, eng::Color{light.r, light.g, light.b, 0.0f}}}));
        Disc(p, 50, 50, 20, light, 4);
        Shine(p, 44, 43, 7, 5);
    });
}

eng::PicturePtr BlastPicture(int variant) {
    // Brings any number into 0..3. In C++ the remainder keeps the sign, so -1 % 4 is -1, and
    // adding 4 before the second % gives 3.
    const int v = ((variant % 4) + 4) % 4;
    return eng::MakePicture("car-blast-" + std::to_string(v), {100, 100}, [v](eng::Painter& p) {
        // Variants 0 to 3 get 7 to 10 points, each turned 0.3 radians further than the one before.
        const int points = 7 + v;
        const float turn = 0.3f * static_cast<float>(v);
        Blob(p, 50, 54, 44, 40, Hex(0x7A6E68, 0.55f), 0);  // smoke behind
        StarPath(p, 50, 52, 46, 28, points, turn);
        FillOutlined(p, v % 2 == 0 ? pal::Orange : pal::Red, 3);
        StarPath(p, 50, 52, 30, 18, points, turn + 0.25f);
        FillOutlined(p, pal::Yellow, 2);
        Disc(p, 50, 52, 10, pal::Cream, 0);
    });
}

eng::PicturePtr CrashPuffPicture() {
    static const eng::PicturePtr picture =
        eng::MakePicture("car-crash-puff", {100, 100}, [](eng::Painter& p) {
            Blob(p, 34, 56, 22, 20, pal::Grey, 2.5f);
            Blob(p, 62, 50, 26, 24, pal::Grey, 2.5f);
            Blob(p, 50, 34, 20, 18, Lighten(pal::Grey, 0.3f), 2.5f);
            StarPath(p, 50, 56, 20, 9, 6);
            FillOutlined(p, pal::Yellow, 2);
        });
    return picture;
}

eng::PicturePtr SparklePicture(const eng::Color& colour) {
    return eng::MakePicture("car-sparkle-" + ColourName(colour), {100, 100},
                            [colour](eng::Painter& p) {
                                StarPath(p, 50, 50, 46, 12, 4);
                                FillOutlined(p, colour, 2.5f);
                                // Four points stand a quarter turn apart, so turning by pi / 4
                                // puts the small star's points midway between the large one's.
                                StarPath(p, 50, 50, 24, 7, 4, std::numbers::pi_v<float> / 4);
                                FillOutlined(p, pal::Cream, 2);
                            });
}

}  // namespace art
