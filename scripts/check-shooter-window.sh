#!/usr/bin/env bash
# End-to-end play of the circle shooter in its window: under a virtual X display a small player
# watches the hoops pass over the launcher and clicks with xdotool so that each ball lands in
# one; the game must count the points (its best score in the state dump).
# Usage: scripts/check-shooter-window.sh path/to/pet [points]
set -euo pipefail
pet=${1:?usage: check-shooter-window.sh path/to/pet [points]}
points=${2:-3}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" \
    python3 "$(dirname "$0")/play-shooter-window.py" "$pet" "$work" "$points"
