#!/usr/bin/env bash
# End-to-end play of the colour circle in its window: under a virtual X display a small player
# looks at the pointer and the wheel and clicks with xdotool when their colours meet; the game
# must count every click as a right tap and pay its coins.
# Usage: scripts/check-circle-window.sh path/to/pet [taps]
set -euo pipefail
pet=${1:?usage: check-circle-window.sh path/to/pet [taps]}
taps=${2:-5}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" \
    python3 "$(dirname "$0")/play-circle-window.py" "$pet" "$work" "$taps"
