/*
 * Paints the phone's screens with Cairo and turns presses on them into answers to the host. One
 * layout, worked out from the screen size alone, serves both drawing and hit testing, so a button
 * is hit where it is painted as long as both are given the same size. Layout rectangles have y up;
 * ToBox turns them into surface boxes with y down for painting. The only state is the held press:
 * PointerDown notes the part under the pointer, and PointerUp acts only if that part is still
 * there.
 */
#include "engine/platform/HostOverlay.h"

#include <cmath>
#include <string>

#include "engine/host/SimulatedHost.h"
#include "engine/platform/CairoPainter.h"
#include "engine/platform/Fonts.h"

namespace eng::platform {

namespace {

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kVideoBackground{0.06f, 0.06f, 0.09f, 1.0f};
constexpr Color kPanel{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kInk{0.13f, 0.13f, 0.16f, 1.0f};
constexpr Color kAllow{0.16f, 0.47f, 0.86f, 1.0f};
constexpr Color kDeny{0.55f, 0.55f, 0.58f, 1.0f};

// Only builds the path; the caller fills it. With y down Cairo's angles run clockwise, so the arcs
// go top-right, bottom-right, bottom-left, top-left, and cairo_arc joins them with the straight
// sides. The new sub-path keeps a line from an earlier current point out of the shape.
void RoundedBox(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A screen rectangle as a surface box (x, y top-left, w, h).
struct Box {
    double x, y, w, h;
};
// With y up the top-left corner is (x, yMax), so that is the corner mapped; the sizes only need
// scaling.
Box ToBox(const DrawTarget& t, const Rect& r) {
    const glm::vec2 tl = t.ToSurface({r.x, r.yMax()});
    return {tl.x, tl.y, r.width * t.scale, r.height * t.scale};
}

void Label(const DrawTarget& t, const std::string& text, double cx, double cy, float size,
           const Color& color, bool bold) {
    SelectFont(t.cr, size * t.scale, bold);
    SetSourceColor(t.cr, color);
    ShowLine(t.cr, text, static_cast<float>(cx), static_cast<float>(cy), TextAnchor::MiddleCenter);
}

void Button(const DrawTarget& t, const Rect& r, const Color& fill, const std::string& text) {
    const Box b = ToBox(t, r);
    RoundedBox(t.cr, b.x, b.y, b.w, b.h, 14 * t.scale);
    SetSourceColor(t.cr, fill);
    cairo_fill(t.cr);
    Label(t, text, b.x + b.w / 2, b.y + b.h / 2, 30, Color::White(), true);
}

void DrawVideo(DrawTarget& t, const SimulatedHost& host, const HostOverlay::Layout& l) {
    cairo_t* cr = t.cr;
    SetSourceColor(cr, kVideoBackground);
    cairo_paint(cr);
    const double w = t.screenWidth * t.scale, h = t.screenHeight * t.scale;
    // Rounded up, so 4.2 seconds left shows 5, and 0 shows only once no time is left.
    const int left = static_cast<int>(std::ceil(host.videoSecondsLeft()));
    Label(t, "Rewarded video", w / 2, h * 0.40, 34, Color(0.85f, 0.85f, 0.9f), false);
    Label(t, std::to_string(left), w / 2, h * 0.50, 120, Color::White(), true);
    Label(t, "reward in " + std::to_string(left) + " s", w / 2, h * 0.60, 26,
          Color(0.7f, 0.7f, 0.75f), false);
    // The progress of the video along the bottom.
    const double length = host.videoLength() > 0 ? host.videoLength() : 1.0;
    // With a length of 30 and 12 seconds left, 1 - 12/30 = 0.6 of the width is filled. A length of
    // zero was replaced by 1 above, so the division is always defined.
    const double done = 1.0 - host.videoSecondsLeft() / length;
    cairo_rectangle(cr, 0, h - 8 * t.scale, w * done, 8 * t.scale);
    SetSourceColor(cr, kAllow);
    cairo_fill(cr);
    // The close button: a ring with a cross.
    const Box b = ToBox(t, l.closeButton);
    const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = b.w / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetSourceColor(cr, Color(1, 1, 1, 0.18f));
    cairo_fill(cr);
    cairo_set_line_width(cr, 4 * t.scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each arm reaches 0.4 of the radius along both axes, which keeps the cross inside the ring:
    // 14.4 of 36 for the 72-unit button.
    const double a = r * 0.4;
    cairo_move_to(cr, cx - a, cy - a);
    cairo_line_to(cr, cx + a, cy + a);
    cairo_move_to(cr, cx + a, cy - a);
    cairo_line_to(cr, cx - a, cy + a);
    SetSourceColor(cr, Color::White());
    cairo_stroke(cr);
}

void DrawPermission(DrawTarget& t, const HostOverlay::Layout& l) {
    cairo_t* cr = t.cr;
    SetSourceColor(cr, kDim);
    cairo_paint(cr);
    const Box d = ToBox(t, l.dialog);
    RoundedBox(cr, d.x, d.y, d.w, d.h, 22 * t.scale);
    SetSourceColor(cr, kPanel);
    cairo_fill(cr);
    Label(t, "Allow recording audio?", d.x + d.w / 2, d.y + d.h * 0.22, 30, kInk, true);
    Label(t, "The microphone is used while you play", d.x + d.w / 2, d.y + d.h * 0.42, 22, kInk,
          false);
    Button(t, l.denyButton, kDeny, "Deny");
    Button(t, l.allowButton, kAllow, "Allow");
}

}  // namespace

// For a 540x960 screen the dialog is 460x280 at (40, 340) and the close button sits at (444, 864),
// 24 in from the top and right edges. Screens narrower than 500 shrink the dialog to keep 20 free
// on each side.
HostOverlay::Layout HostOverlay::LayoutFor(glm::vec2 s) {
    Layout l;
    l.closeButton = {s.x - 96.0f, s.y - 96.0f, 72.0f, 72.0f};
    const float w = std::min(460.0f, s.x - 40.0f), h = 280.0f;
    l.dialog = {(s.x - w) / 2, (s.y - h) / 2, w, h};
    // Two equal buttons share the width with three gaps of 24: (460 - 72) / 2 = 194, so on that
    // screen Deny starts at x 64 and Allow at 282.
    const float bw = (w - 3 * 24.0f) / 2, bh = 72.0f;
    l.denyButton = {l.dialog.x + 24.0f, l.dialog.y + 24.0f, bw, bh};
    l.allowButton = {l.dialog.x + 48.0f + bw, l.dialog.y + 24.0f, bw, bh};
    return l;
}

bool HostOverlay::Visible(const SimulatedHost* host) {
    return host && (host->videoVisible() || host->permissionDialogVisible());
}

void HostOverlay::Draw(DrawTarget& t, const SimulatedHost& host) {
    const Layout l = LayoutFor({t.screenWidth, t.screenHeight});
    // The drawing below changes the source, line width and line cap; the restore keeps those from
    // reaching whatever is drawn next.
    cairo_save(t.cr);
    // The permission dialog is asked over everything, a video included.
    if (host.videoVisible()) DrawVideo(t, host, l);
    if (host.permissionDialogVisible()) DrawPermission(t, l);
    cairo_restore(t.cr);
}

HostOverlay::Part HostOverlay::PartAt(const SimulatedHost& host, glm::vec2 p, glm::vec2 size) {
    const Layout l = LayoutFor(size);
    // Returning from this branch in every case keeps the close button of a video under the dialog
    // out of reach until the dialog is answered.
    if (host.permissionDialogVisible()) {
        if (l.allowButton.Contains(p)) return Part::Allow;
        if (l.denyButton.Contains(p)) return Part::Deny;
        return Part::None;
    }
    if (host.videoVisible() && l.closeButton.Contains(p)) return Part::CloseVideo;
    return Part::None;
}

bool HostOverlay::PointerDown(SimulatedHost* host, glm::vec2 p, glm::vec2 size) {
    if (!Visible(host)) return false;
    holding_ = true;
    // A press beside the buttons is held too, as Part::None, so that its release is swallowed as
    // well.
    pressed_ = PartAt(*host, p, size);
    return true;
}

bool HostOverlay::PointerUp(SimulatedHost* host, glm::vec2 p, glm::vec2 size) {
    // The press did not go to the overlay, so its release is left to the game even if a screen has
    // come up in between.
    if (!holding_) return false;
    holding_ = false;
    const Part pressed = pressed_;
    pressed_ = Part::None;
    // The part is looked up again because the screens may have changed during the press: if the
    // video has ended, or the dialog has come up over it, the parts differ and nothing is
    // answered. The release still counts as taken.
    if (!host || pressed == Part::None || PartAt(*host, p, size) != pressed) return true;
    switch (pressed) {
        case Part::CloseVideo:
            host->CloseVideo();
            break;
        case Part::Allow:
            host->AnswerPermission(true);
            break;
        case Part::Deny:
            host->AnswerPermission(false);
            break;
        case Part::None:
            break;
    }
    return true;
}

}  // namespace eng::platform
