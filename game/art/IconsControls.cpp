// Icons of the interface's controls: microphone, settings, arrows, close, sound and the rest.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "game/art/IconDrawings.h"
#include "game/art/Shapes.h"

namespace art::icons {
namespace {

constexpr float kPi = glm::pi<float>();

void Microphone(eng::Painter& p) {
    Box(p, 36, 8, 28, 50, 14, pal::GreyDark);
    for (int i = 0; i < 3; ++i)
        Line(p, 42, 20 + i * 9.0f, 58, 20 + i * 9.0f, 2, pal::Grey);
    p.NewPath();
    // With y growing downward, 0 to pi is the lower half of the circle, so the cradle hangs under
    // the capsule. Its lowest point is 40 + 24 = 64, which is where the stem starts.
    p.Arc(50, 40, 24, 0.0f, kPi);
    p.SetLineCap(eng::LineCap::Round);
    p.Stroke(pal::Ink, 5);
    Line(p, 50, 64, 50, 82, 5, pal::Ink);
    Line(p, 34, 86, 66, 86, 5, pal::Ink);
}

void MicrophoneOff(eng::Painter& p) {
    Microphone(p);
    // The cream stroke has to come first: 9 wide under a red 5, it leaves 2 units of clear edge on
    // each side, so the slash stays readable across the dark microphone.
    Line(p, 16, 14, 84, 86, 9, pal::Cream);
    Line(p, 16, 14, 84, 86, 5, pal::Red);
}

void Settings(eng::Painter& p) {  // A cog.
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 32; ++i) {
        const float a = i * 2 * kPi / 32;
        // Points go in pairs, two at radius 40 and then two at 30, which gives flat-topped teeth.
        // 32 points in groups of four make 8 teeth: i = 0, 1 are outer, 2, 3 inner, 4, 5 outer
        // again.
        const float r = ((i / 2) % 2) ? 30.0f : 40.0f;
        pts.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
    }
    Shape(p, pts, pal::GreyDark, 3.5f);
    // The hole is a cream disc painted over the cog, not a cut, so it must come after the body and
    // does not show the background.
    Disc(p, 50, 50, 12, pal::Cream, 3.5f);
}

// Draws the right-pointing arrow around the origin, so the turn pivots on the icon's centre. The
// tip at (36, 0) lands on (86, 50) for turn 0 and on (50, 86) for a quarter turn, since positive
// angles run clockwise here. Save and Restore keep the transform from leaking into whatever is
// painted next.
void Arrow(eng::Painter& p, float turn) {
    p.Save();
    p.Translate(50, 50);
    p.Rotate(turn);
    Shape(p, {{36, 0}, {0, -30}, {0, -14}, {-34, -14}, {-34, 14}, {0, 14}, {0, 30}}, pal::Yellow,
          4);
    p.Restore();
}
void ArrowRight(eng::Painter& p) {
    Arrow(p, 0);
}
void ArrowDown(eng::Painter& p) {
    Arrow(p, kPi / 2);
}
void ArrowLeft(eng::Painter& p) {
    Arrow(p, kPi);
}
void ArrowUp(eng::Painter& p) {
    Arrow(p, -kPi / 2);
}

void Back(eng::Painter& p) {  // A curved return arrow.
    p.NewPath();
    p.Arc(52, 56, 26, -kPi / 2, kPi / 2);
    p.SetLineCap(eng::LineCap::Round);
    // Ink 16 wide under yellow 9 leaves a 3.5 unit rim on both sides of the band. Both passes must
    // use the same arc, or the rim becomes uneven.
    p.Stroke(pal::Ink, 16);
    p.NewPath();
    p.Arc(52, 56, 26, -kPi / 2, kPi / 2);
    p.Stroke(pal::Yellow, 9);
    // The arc's upper end is at (52, 30), the middle of the head's base, so the head joins the
    // band there and covers its round cap. Move the arc and the head together.
    Shape(p, {{24, 30}, {52, 8}, {52, 52}}, pal::Yellow, 4);
}

void Close(eng::Painter& p) {
    Disc(p, 50, 50, 40, pal::Red, 4);
    Line(p, 34, 34, 66, 66, 9, pal::White);
    Line(p, 66, 34, 34, 66, 9, pal::White);
}

void Check(eng::Painter& p) {
    Disc(p, 50, 50, 40, pal::Green, 4);
    p.NewPath();
    p.Polygon({{30, 52}, {44, 66}, {70, 36}}, false);
    p.SetLineCap(eng::LineCap::Round);
    p.SetLineJoin(eng::LineJoin::Round);
    p.Stroke(pal::White, 9);
}

void Plus(eng::Painter& p) {
    Disc(p, 50, 50, 40, pal::Green, 4);
    Line(p, 50, 30, 50, 70, 10, pal::White);
    Line(p, 30, 50, 70, 50, 10, pal::White);
}

void Lock(eng::Painter& p) {
    p.NewPath();
    // From pi to 2 pi the arc passes over the top, from (32, 42) through (50, 24) to (68, 42).
    p.Arc(50, 42, 18, kPi, 2 * kPi);
    p.Stroke(pal::Ink, 12);
    p.NewPath();
    p.Arc(50, 42, 18, kPi, 2 * kPi);
    p.Stroke(pal::Grey, 6);
    // The legs carry the arc's ends down to y 48, two units below the body's top at 46. The body
    // is painted afterwards and hides where they stop.
    Line(p, 32, 42, 32, 48, 12, pal::Ink);
    Line(p, 68, 42, 68, 48, 12, pal::Ink);
    Box(p, 22, 46, 56, 44, 8, pal::Gold);
    Disc(p, 50, 64, 6, pal::GoldDark, 0);
    Line(p, 50, 66, 50, 78, 5, pal::GoldDark);
}

void Play(eng::Painter& p) {
    Disc(p, 50, 50, 40, pal::Green, 4);
    // The three corners average about x 50.7, so the triangle looks centred on the disc although
    // its box, 40 to 72, lies to the right.
    Shape(p, {{40, 30}, {72, 50}, {40, 70}}, pal::White, 3);
}

void Pause(eng::Painter& p) {
    Disc(p, 50, 50, 40, pal::Blue, 4);
    Box(p, 34, 30, 11, 40, 3, pal::White, 2.5f);
    Box(p, 55, 30, 11, 40, 3, pal::White, 2.5f);
}

// The part shared by both sound icons, with no table entry of its own. It ends at x 52, which
// leaves the right side free for the waves or the cross.
void Speaker(eng::Painter& p) {
    Shape(p, {{14, 38}, {30, 38}, {52, 18}, {52, 82}, {30, 62}, {14, 62}}, pal::GreyDark, 4);
}

void SoundOn(eng::Painter& p) {
    Speaker(p);
    p.SetLineCap(eng::LineCap::Round);
    for (int i = 0; i < 2; ++i) {
        p.NewPath();
        // Both waves are centred on the speaker's wide edge, with radii 16 and 30, and open about
        // 46 degrees above and below the horizontal.
        p.Arc(52, 50, 16 + i * 14.0f, -0.8f, 0.8f);
        p.Stroke(pal::Ink, 6);
    }
}

void SoundOff(eng::Painter& p) {
    Speaker(p);
    Line(p, 64, 36, 88, 64, 7, pal::Red);
    Line(p, 88, 36, 64, 64, 7, pal::Red);
}

void Wardrobe(eng::Painter& p) {  // A coat hanger with a shirt.
    Curve(p, {50, 22}, {60, 10}, {50, 6}, 4, pal::GreyDark);
    Shape(p, {{50, 22}, {88, 44}, {12, 44}}, pal::Grey, 3.5f);
    // The outline runs clockwise from the left of the collar and mirrors about x 50 (26 and 74, 10
    // and 90, 22 and 78, 28 and 72), so points must be changed in pairs. Its top edge lies on the
    // hanger's lower bar at y 44.
    Shape(p,
          {{26, 44},
           {74, 44},
           {90, 60},
           {78, 70},
           {72, 64},
           {72, 92},
           {28, 92},
           {28, 64},
           {22, 70},
           {10, 60}},
          pal::Rose, 3.5f);
}

void Arrange(eng::Painter& p) {  // A paint brush.
    p.Save();
    p.Translate(50, 50);
    // The brush is drawn upright around the origin and then tilted by about 43 degrees, which
    // takes the tip at (0, -46) to the upper right, near (81, 16).
    p.Rotate(0.75f);
    Box(p, -6, -6, 12, 46, 5, pal::Wood);
    Box(p, -9, -16, 18, 12, 2, pal::Grey);
    p.NewPath();
    // The bristles start and end on the top corners of the metal band, (-9, -16) and (9, -16), so
    // that the two shapes meet without a gap.
    p.MoveTo(-9, -16);
    p.CurveTo(-10, -30, -2, -44, 0, -46);
    p.CurveTo(2, -44, 10, -30, 9, -16);
    p.ClosePath();
    FillOutlined(p, pal::Red);
    p.Restore();
}

void MiniGames(eng::Painter& p) {  // A game pad.
    Box(p, 8, 30, 84, 44, 22, pal::Purple);
    // The two bars of the cross share the centre (32, 52): 22 to 42 by 48 to 56, and 28 to 36 by
    // 42 to 62.
    Box(p, 22, 48, 20, 8, 2, pal::White, 2);
    Box(p, 28, 42, 8, 20, 2, pal::White, 2);
    Disc(p, 66, 46, 5, pal::Yellow, 2);
    Disc(p, 76, 56, 5, pal::Green, 2);
}

void Gift(eng::Painter& p) {
    Box(p, 14, 42, 72, 48, 4, pal::Red);
    Box(p, 10, 30, 80, 16, 4, pal::Cherry);
    // The ribbon follows the box and the lid because it runs over both, from the lid's top at 30
    // to the box's bottom at 90.
    Box(p, 44, 30, 12, 60, 0, pal::Yellow, 2.5f);
    Blob(p, 38, 24, 12, 7, pal::Yellow, 2.5f);
    Blob(p, 62, 24, 12, 7, pal::Yellow, 2.5f);
}

void Heart(eng::Painter& p) {
    HeartPath(p, 50, 52, 84);
    FillOutlined(p, pal::Red, 4);
    Shine(p, 32, 36, 7, 5);
}

void Video(eng::Painter& p) {  // A film camera.
    Box(p, 8, 30, 60, 44, 8, pal::Blue);
    Shape(p, {{68, 44}, {92, 30}, {92, 74}, {68, 60}}, pal::Blue, 3.5f);
    Disc(p, 24, 22, 10, pal::GreyDark, 3);
    Disc(p, 48, 22, 10, pal::GreyDark, 3);
}

void Button(eng::Painter& p) {  // A round button face with a rim.
    // The darker disc sits 6 units lower and is 2 larger. The face painted over it reaches y 90
    // and the rim 98, so a thick edge shows at the bottom.
    Disc(p, 50, 54, 44, Shade(pal::Orange, 0.2f), 4);
    Disc(p, 50, 48, 42, pal::Orange, 4);
    Shine(p, 34, 28, 14, 7);
}

void Panel(eng::Painter& p) {  // A cream card with a soft border.
    p.NewPath();
    // The shadow has the card's size but lies 2 units right and 4 down, so only a strip along the
    // right and bottom edges remains once the card is painted.
    p.RoundedRect(6, 8, 90, 90, 14);
    p.Fill(pal::Shadow);
    Box(p, 4, 4, 90, 90, 14, pal::Cream, 4);
    p.NewPath();
    p.RoundedRect(10, 10, 78, 78, 10);
    p.Stroke(pal::Sand, 2);
}

// The names are the keys callers ask for, so renaming a row breaks its users. A new drawing can be
// reached only once it has a row here.
constexpr Entry kControlIcons[] = {
    {"microphone", &Microphone},
    {"microphone-off", &MicrophoneOff},
    {"settings", &Settings},
    {"arrow-left", &ArrowLeft},
    {"arrow-right", &ArrowRight},
    {"arrow-up", &ArrowUp},
    {"arrow-down", &ArrowDown},
    {"back", &Back},
    {"close", &Close},
    {"check", &Check},
    {"plus", &Plus},
    {"lock", &Lock},
    {"play", &Play},
    {"pause", &Pause},
    {"sound-on", &SoundOn},
    {"sound-off", &SoundOff},
    {"wardrobe", &Wardrobe},
    {"arrange", &Arrange},
    {"minigames", &MiniGames},
    {"gift", &Gift},
    {"heart", &Heart},
    {"video", &Video},
    {"button", &Button},
    {"panel", &Panel},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it, and
// its length follows the table.
std::span<const Entry> ControlIcons() {
    return kControlIcons;
}

}  // namespace art::icons
