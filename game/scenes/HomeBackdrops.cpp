/*
 * Draws the home scene's plain backdrops, bathroom pieces and display panels as vector pictures.
 * Each builder gives MakePicture a name, a canvas size and a drawing lambda, and keeps the result
 * in a function-local static, so the first call makes the picture and later calls return that same
 * stored pointer. Coordinates are canvas units with y growing downward. Shapes are painted in the
 * order they are issued, so later ones cover earlier ones. Wall and Checker hold the drawing
 * shared by several rooms.
 */
#include "game/scenes/HomeBackdrops.h"

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace home::backdrop {

namespace {
using art::Hex;
namespace pal = art::pal;

// A wall: a soft vertical gradient with a skirting board along its foot.
void Wall(eng::Painter& p, eng::Color top, eng::Color bottom, eng::Color skirting) {
    p.Rectangle(0, 0, 100, 100);
    p.Fill(eng::Gradient::Linear({0, 0}, {0, 100}, {{0.0f, top}, {1.0f, bottom}}));
    // Painted after the gradient so it covers the wall's bottom strip, y 94 to 100.
    p.Rectangle(0, 94, 100, 6);
    p.Fill(skirting);
}

// A floor of square tiles in two colours.
void Checker(eng::Painter& p, eng::Color a, eng::Color b, int n) {
    // The cell side comes from the width of 100 alone, which keeps tiles square on a canvas of
    // another height. With n = 8 it is 12.5, so rows 0 to 3 fill a canvas 50 high and rows 4 to 7
    // fall below it. An odd n would cut the last visible row in half there, and n must not be
    // zero.
    const float s = 100.0f / static_cast<float>(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            p.Rectangle(x * s, y * s, s, s);
            p.Fill((x + y) % 2 ? a : b);
        }
}
}  // namespace

eng::PicturePtr KitchenWall() {
    static eng::PicturePtr pic = eng::MakePicture("home-kitchen-wall", {100, 100}, [](auto& p) {
        Wall(p, Hex(0xFFF1D6), Hex(0xF8DDB4), pal::WoodDark);
        // A band of small tiles behind the worktop.
        for (int i = 0; i < 10; ++i) {
            // Tiles are 9 wide at a pitch of 10, starting half a unit in, so one unit of wall
            // shows between neighbours and the last ends at 99.5.
            p.Rectangle(i * 10.0f + 0.5f, 62, 9, 9);
            p.Fill(i % 2 ? pal::Mint : art::Lighten(pal::Mint, 0.4f));
        }
    });
    return pic;
}

eng::PicturePtr KitchenFloor() {
    static eng::PicturePtr pic = eng::MakePicture(
        "home-kitchen-floor", {100, 50}, [](auto& p) { Checker(p, pal::Cream, pal::Sand, 8); });
    return pic;
}

eng::PicturePtr WcFloor() {
    static eng::PicturePtr pic = eng::MakePicture(
        "home-wc-floor", {100, 50}, [](auto& p) { Checker(p, pal::Porcelain, pal::Sky, 10); });
    return pic;
}

eng::PicturePtr BedroomWall() {
    static eng::PicturePtr pic = eng::MakePicture("home-bedroom-wall", {100, 100}, [](auto& p) {
        Wall(p, Hex(0xE9E0FA), Hex(0xD3C4F0), pal::WoodDark);
        for (int i = 0; i < 12; ++i) {  // a few small stars on the wallpaper
            // The remainders scatter the stars without a random source, so the pattern is the same
            // on each run: i = 3 gives 111 % 90 = 21 and 69 % 70 = 69, a star at (29, 77). No y
            // exceeds 78, which keeps the stars clear of the skirting at 94.
            art::StarPath(p, 8.0f + (i * 37) % 90, 8.0f + (i * 23) % 70, 2.2f, 1.0f, 5);
            p.Fill(art::Lighten(pal::Lilac, 0.5f));
        }
    });
    return pic;
}

eng::PicturePtr BedroomFloor() {
    static eng::PicturePtr pic = eng::MakePicture("home-bedroom-floor", {100, 50}, [](auto& p) {
        p.Rectangle(0, 0, 100, 50);
        p.Fill(pal::Wood);
        // Five lines, at y 8.5 to 42.5, split the floor into six boards; starting at 1 leaves the
        // top edge without a line.
        for (int i = 1; i < 6; ++i)
            art::Line(p, 0, i * 8.5f, 100, i * 8.5f, 0.8f, pal::WoodDark);
    });
    return pic;
}

eng::PicturePtr ShowerHead() {
    static eng::PicturePtr pic = eng::MakePicture("home-shower-head", {100, 100}, [](auto& p) {
        art::Line(p, 80, 5, 80, 30, 8, pal::GreyDark);
        art::Line(p, 80, 30, 50, 40, 8, pal::GreyDark);
        p.NewPath();
        p.MoveTo(20, 62);
        p.LineTo(80, 62);
        p.LineTo(62, 38);
        p.LineTo(38, 38);
        p.ClosePath();
        art::FillOutlined(p, pal::Grey);
        // The drops sit at x 28 to 72, inside the head's lower edge of 20 to 80.
        for (int i = 0; i < 5; ++i)
            art::Disc(p, 28.0f + i * 11.0f, 66, 2.5f, pal::Sky, 0);
    });
    return pic;
}

// The pipe down the wall from under the display, bent out at its foot into the fixed rose.
eng::PicturePtr ShowerPipe() {
    static eng::PicturePtr pic = eng::MakePicture("home-shower-pipe", {60, 100}, [](auto& p) {
        art::Box(p, 42, 0, 10, 8, 2, pal::Grey, 1.5f);  // the wall bracket
        art::Line(p, 47, 6, 47, 66, 6, pal::GreyDark);
        // The bend ends at (30, 74), the middle of the rose's top edge, which runs from x 20 to 40
        // at y 74. Move one and the other must follow.
        art::Line(p, 47, 66, 30, 74, 6, pal::GreyDark);
    });
    return pic;
}

eng::PicturePtr ShowerRose() {
    // Drawn on the pipe's canvas, so both share one place and size in the room.
    static eng::PicturePtr pic = eng::MakePicture("home-shower-rose", {60, 100}, [](auto& p) {
        p.NewPath();
        p.MoveTo(6, 92);
        p.LineTo(54, 92);
        p.LineTo(40, 74);
        p.LineTo(20, 74);
        p.ClosePath();
        art::FillOutlined(p, pal::Grey);
        art::Shine(p, 26, 80, 7, 2.5f);
        for (int i = 0; i < 4; ++i)
            art::Disc(p, 14.0f + i * 10.7f, 95, 2.2f, pal::Sky, 0);
    });
    return pic;
}

eng::PicturePtr SoapBar() {
    static eng::PicturePtr pic = eng::MakePicture("home-soap", {100, 60}, [](auto& p) {
        art::Box(p, 8, 12, 84, 40, 16, pal::Rose);
        art::Shine(p, 36, 24, 18, 5);
        art::Disc(p, 78, 10, 7, pal::White, 1.5f);
        art::Disc(p, 90, 4, 4, pal::White, 1.5f);
    });
    return pic;
}

eng::PicturePtr Stream() {
    static eng::PicturePtr pic = eng::MakePicture("home-stream", {30, 100}, [](auto& p) {
        art::Curve(p, {15, 0}, {24, 50}, {12, 96}, 6, art::Hex(0xF6D55C, 0.85f));
        art::DropPath(p, 12, 92, 8);
        p.Fill(art::Hex(0xF6D55C, 0.85f));
    });
    return pic;
}

eng::PicturePtr SleepLetters() {
    static eng::PicturePtr pic = eng::MakePicture("home-zzz", {100, 100}, [](auto& p) {
        p.Text("Z", 25, 75, 34, pal::Navy, eng::TextAnchor::MiddleCenter, true);
        p.Text("z", 55, 45, 26, pal::Navy, eng::TextAnchor::MiddleCenter, true);
        p.Text("z", 80, 20, 18, pal::Navy, eng::TextAnchor::MiddleCenter, true);
    });
    return pic;
}

eng::PicturePtr HudBar() {
    static eng::PicturePtr pic = eng::MakePicture("home-hud-bar", {540, 150}, [](auto& p) {
        // Opaque: nothing of the room shows through the meters.
        p.RoundedRect(-10, -20, 560, 170, 24);
        p.Fill(pal::Cream);
        // The line is 3 thick around y 148, covering 146.5 to 149.5, so it stays whole inside the
        // canvas height of 150.
        p.NewPath();
        p.MoveTo(0, 148);
        p.LineTo(540, 148);
        p.Stroke(art::Shade(pal::Cream, 0.12f), 3);
    });
    return pic;
}

eng::PicturePtr ButtonBar() {
    static eng::PicturePtr pic = eng::MakePicture("home-button-bar", {540, 110}, [](auto& p) {
        // The shape overhangs the sides and the bottom, so the lower rounded corners lie outside
        // the 540 x 110 canvas and only the top ones show.
        p.RoundedRect(-10, 0, 560, 130, 24);
        p.Fill(pal::Cream);
    });
    return pic;
}

eng::PicturePtr Highlight() {
    static eng::PicturePtr pic = eng::MakePicture("home-room-highlight", {100, 100}, [](auto& p) {
        p.RoundedRect(4, 4, 92, 92, 22);
        // Stroked and never filled, so the middle stays open. Half of the 7-unit stroke reaches
        // outward from the edge at 4, to 0.5, just inside the canvas.
        p.Stroke(pal::Gold, 7);
    });
    return pic;
}

eng::PicturePtr PanelCard() {
    static eng::PicturePtr pic = eng::MakePicture(
        "home-panel", {100, 100}, [](auto& p) { art::Box(p, 3, 3, 94, 94, 10, pal::Paper); });
    return pic;
}

// A thought: a round cloud with two small puffs trailing down to the pet's head on the left.
eng::PicturePtr ThoughtBubble() {
    static eng::PicturePtr pic = eng::MakePicture("home-thought-bubble", {110, 100}, [](auto& p) {
        art::Disc(p, 14, 90, 5, pal::White, 2.5f);
        art::Disc(p, 26, 76, 8, pal::White, 2.5f);
        p.NewPath();
        // The header gives this centre as the place for the thought's picture, so moving the
        // ellipse means moving that too.
        p.Ellipse(64, 40, 42, 34);
        art::FillOutlined(p, pal::White);
        art::Shine(p, 46, 20, 12, 5);
    });
    return pic;
}

// The bowl and the front half of the seat of the first toilet (70 x 100, drawn over it at the
// same place): in front of the pet it hides the pet's legs, so the pet sits on the seat.
eng::PicturePtr ToiletFront() {
    static eng::PicturePtr pic = eng::MakePicture("home-toilet-front", {70, 100}, [](auto& p) {
        art::Shape(p, {{24, 60}, {46, 60}, {50, 94}, {20, 94}}, pal::Porcelain);
        // Outer radii rx, ry and inner radii ix, iy share one centre; k times a radius is the
        // handle length that makes a cubic curve follow a quarter ellipse, here 0.5523 * 30, about
        // 16.6 across.
        constexpr float cx = 35, cy = 56, rx = 30, ry = 10, ix = 21, iy = 6, k = 0.5523f;
        p.NewPath();
        // Traces only the lower, nearer half of the ring: from (5, 56) through (35, 66) to (65,
        // 56), in to (56, 56), then back through (35, 62) to (14, 56). Running the inner arc in
        // reverse makes one closed band.
        p.MoveTo(cx - rx, cy);
        p.CurveTo(cx - rx, cy + k * ry, cx - k * rx, cy + ry, cx, cy + ry);
        p.CurveTo(cx + k * rx, cy + ry, cx + rx, cy + k * ry, cx + rx, cy);
        p.LineTo(cx + ix, cy);
        p.CurveTo(cx + ix, cy + k * iy, cx + k * ix, cy + iy, cx, cy + iy);
        p.CurveTo(cx - k * ix, cy + iy, cx - ix, cy + k * iy, cx - ix, cy);
        p.ClosePath();
        art::FillOutlined(p, pal::White);
    });
    return pic;
}

// The blanket over the pet lying in bed (110 x 65): soft blue with a white folded-back top.
eng::PicturePtr BedBlanket() {
    static eng::PicturePtr pic = eng::MakePicture("home-bed-blanket", {110, 65}, [](auto& p) {
        p.NewPath();
        p.MoveTo(8, 14);
        p.CurveTo(30, 8, 70, 8, 104, 12);
        p.LineTo(106, 60);
        p.LineTo(4, 60);
        p.ClosePath();
        art::FillOutlined(p, art::Lighten(pal::Sky, 0.25f));
        // The creases start at y 26, below the folded top, and lean 4 units left on the way down.
        for (float x : {30.0f, 56.0f, 82.0f})
            art::Line(p, x, 26, x - 4, 56, 1.5f, art::Shade(pal::Sky, 0.1f));
        // Painted last so the white fold covers the blue blanket's upper edge.
        p.NewPath();
        p.MoveTo(6, 12);
        p.CurveTo(30, 4, 70, 4, 106, 10);
        p.LineTo(106, 24);
        p.CurveTo(70, 18, 30, 18, 6, 26);
        p.ClosePath();
        art::FillOutlined(p, pal::White);
    });
    return pic;
}

eng::PicturePtr CoinBox() {
    static eng::PicturePtr pic = eng::MakePicture("home-coin-box", {170, 50}, [](auto& p) {
        // A corner radius of 22 on a height of 46 makes the ends almost half circles.
        art::Box(p, 2, 2, 166, 46, 22, pal::Cream, 2.5f);
    });
    return pic;
}

eng::PicturePtr IconPlate() {
    static eng::PicturePtr pic = eng::MakePicture("home-icon-plate", {100, 100}, [](auto& p) {
        // Comes before the plate, whose lower edge at y 48 + 42 = 90 meets the shadow's centre and
        // covers its upper part.
        art::GroundShadow(p, 50, 90, 36, 7);
        art::Disc(p, 50, 48, 42, pal::Cream, 3.5f);
        art::Shine(p, 34, 26, 14, 6);
    });
    return pic;
}

}  // namespace home::backdrop
