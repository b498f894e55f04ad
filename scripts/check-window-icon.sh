#!/usr/bin/env bash
# The window under a virtual X display: its title is "Pet", its class names the program (the
# menu entry's StartupWMClass), and its icon is the desktop icon, pixel for pixel.
# Usage: scripts/check-window-icon.sh path/to/pet path/to/icon-64.png
set -euo pipefail
pet=${1:?usage: check-window-icon.sh path/to/pet icon-64.png}
icon=${2:?icon png}
scripts=$(dirname "$0")
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window icon check: $*" >&2; exit 1; }

# A display of our own: Xvfb picks a free number itself and writes it out, so runs side by side
# (other tests, other users of the machine) never race for one.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.err" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { cat "$work/xvfb.err"; fail "Xvfb did not start"; }
    export DISPLAY=":$(head -n 1 "$work/display")"
}
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# On a busy shared machine SDL now and then fails to reach a fresh display and the game says
# so; that is the machine, not the window: one more try on a new display, said out loud.
win=""
for attempt in 1 2; do
    start_display
    "$pet" --scene 99 --frames 600 --data-dir "$work/data" --host none 2>"$work/err" &
    pid=$!
    win=$(bash "$scripts/x11-wait-window.sh" "^Pet$") && break
    kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$pid" "$xvfb" 2>/dev/null || true
    pid=""
    xvfb=""
    grep -q 'video driver "offscreen"\|video driver offscreen' "$work/err" ||
        { cat "$work/err"; fail "no window titled Pet appeared on $DISPLAY"; }
    echo "window icon check: try $attempt did not reach $DISPLAY ($(grep -m1 'driver' "$work/err"))" >&2
done
[ -n "$win" ] || { cat "$work/err"; fail "no window titled Pet appeared"; }
# The icon is set just after the window appears.
for _ in $(seq 1 100); do
    xprop -id "$win" -notype 32c _NET_WM_ICON >"$work/prop" 2>&1 || true
    grep -q "=" "$work/prop" && break
    sleep 0.05
done
xprop -id "$win" WM_CLASS >"$work/class"
kill "$pid"
wait "$pid" || true
pid=""
grep -q '"pet"' "$work/class" || fail "window class: $(cat "$work/class")"
convert "$icon" -depth 8 rgba:"$work/icon.rgba"
python3 - "$work/prop" "$work/icon.rgba" <<'PY' || fail "the window's icon"
import sys
text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit("the window has no icon: " + text.strip())
values = [int(v) for v in text.split("=", 1)[1].replace("\n", " ").split(",") if v.strip()]
w, h, pixels = values[0], values[1], values[2:]
if (w, h) != (64, 64) or len(pixels) < w * h:
    sys.exit(f"window icon {w}x{h} with {len(pixels)} pixels, not 64x64")
rgba = open(sys.argv[2], "rb").read()
worst = 0
for i in range(w * h):
    argb = pixels[i] & 0xFFFFFFFF
    a, r, g, b = argb >> 24, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255
    R, G, B, A = rgba[4 * i:4 * i + 4]
    worst = max(worst, abs(a - A))
    if A > 32 and a > 32:  # colours of nearly clear pixels carry rounding from premultiplying
        worst = max(worst, abs(r - R), abs(g - G), abs(b - B))
if worst > 8:
    sys.exit(f"the window icon differs from the desktop icon by {worst} levels")
opaque = sum(1 for i in range(w * h) if (pixels[i] >> 24) & 255 > 200)
if opaque < w * h // 2:
    sys.exit(f"the window icon is mostly clear ({opaque} opaque pixels)")
PY
echo "window icon check: titled Pet, class pet, icon as the desktop icon"
