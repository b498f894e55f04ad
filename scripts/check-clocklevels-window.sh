#!/usr/bin/env bash
# End-to-end play of the clock levels in their window: under a virtual X display a small player
# finds the current clock and its hand on the screen and clicks when the hand points at the
# nearest clock; the window must turn to landscape, and the game must pay a coin for each landing.
# Usage: scripts/check-clocklevels-window.sh path/to/pet [landings]
set -euo pipefail
pet=${1:?usage: check-clocklevels-window.sh path/to/pet [landings]}
landings=${2:-3}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1600x1200x24" \
    python3 "$(dirname "$0")/play-clocklevels-window.py" "$pet" "$work" "$landings"
