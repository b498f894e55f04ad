#!/usr/bin/env bash
# The window under a virtual X display: its title is "Pet", its class names the program (the
# menu entry's StartupWMClass), and its icon is the desktop icon, pixel for pixel.
# Usage: scripts/check-window-icon.sh path/to/pet path/to/icon-64.png
set -euo pipefail
pet=${1:?usage: check-window-icon.sh path/to/pet icon-64.png}
icon=${2:?icon png}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 1024x1024x24" bash -c '
    set -euo pipefail
    pet=$1; work=$2; icon=$3; scripts=$4
    "$pet" --scene 99 --frames 600 --data-dir "$work/data" --host none 2>"$work/err" &
    pid=$!
    win=$(bash "$scripts/x11-wait-window.sh" "^Pet$") ||
        { echo "no window titled Pet appeared"; cat "$work/err"; kill $pid; exit 1; }
    # The icon is set just after the window appears.
    for _ in $(seq 1 100); do
        xprop -id "$win" -notype 32c _NET_WM_ICON >"$work/prop" 2>&1 || true
        grep -q "=" "$work/prop" && break
        sleep 0.05
    done
    xprop -id "$win" WM_CLASS >"$work/class"
    kill $pid; wait $pid || true
    grep -q "\"pet\"" "$work/class" || { echo "window class: $(cat "$work/class")"; exit 1; }
    convert "$icon" -depth 8 rgba:"$work/icon.rgba"
    python3 - "$work/prop" "$work/icon.rgba" <<"PY"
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
    echo "window check: titled Pet, class pet, icon as the desktop icon"
' _ "$pet" "$work" "$icon" "$(dirname "$0")"
