#!/usr/bin/env bash
# End-to-end check of the window: under a virtual X display, the gallery scene opens, a mouse
# click sent with xdotool reaches its button, and closing the window leaves the game.
# Usage: scripts/check-window.sh path/to/pet
set -euo pipefail
pet=${1:?usage: check-window.sh path/to/pet}
work=$(mktemp -d)
# A real (virtual) display: no invisible driver asked for by name; the machine's own sound,
# which on a machine without a sound card must cost no more than the game's one line.
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
trap 'rm -rf "$work"' EXIT

xvfb-run -a -s "-screen 0 1024x1024x24" bash ${PET_CHECK_TRACE:+-x} -c '
    set -euo pipefail
    pet=$1; work=$2; closer=$3
    # PET_WINDOW_PRELOAD keeps libraries the window unloads at exit mapped (for leak reports).
    ${PET_WINDOW_PRELOAD:+env LD_PRELOAD=$PET_WINDOW_PRELOAD} \
        "$pet" --scene 99 --data-dir "$work/data" --host none --dump-state "$work/state.json" 2>"$work/err" &
    pid=$!
    win=$(bash "$(dirname "$closer")/x11-wait-window.sh" "^Pet$") ||
        { echo "no window appeared"; cat "$work/err"; kill $pid; exit 1; }
    # The gallery button "Play click" sits at (270, 165) of the 540x960 picture. A slow machine
    # may still be building the scene: click again until the button answers.
    for _ in $(seq 1 40); do
        xdotool mousemove --window "$win" 270 165 click 1
        sleep 0.5
        grep -q "gallery: playing" "$work/err" && break
    done
    # As the close button of a window manager would, without one.
    python3 "$closer" "$win"
    for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
    if kill -0 $pid 2>/dev/null; then echo "the window did not close the game"; kill $pid; exit 1; fi
    wait $pid
    grep -q "gallery: playing \"click\"" "$work/err" || { echo "the click did not reach the button"; cat "$work/err"; exit 1; }
    [ -s "$work/state.json" ] || { echo "leaving did not write the state"; exit 1; }
    if grep -q "^ALSA lib" "$work/err"; then echo "the sound library printed its own lines"; cat "$work/err"; exit 1; fi
    echo "window check: opened, clicked, closed"
' _ "$pet" "$work" "$(dirname "$0")/x11-close-window.py"
