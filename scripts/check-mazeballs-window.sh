#!/usr/bin/env bash
# End-to-end play of maze balls in its window: under a virtual X display the player picks the
# ball mode, drags the ball to the right with the mouse and rolls it back with the Left arrow
# key, before the first enemy balls arrive; then closes the window. The state dump at exit tells
# where the ball ended up.
# Usage: scripts/check-mazeballs-window.sh path/to/pet
set -euo pipefail
pet=${1:?usage: check-mazeballs-window.sh path/to/pet}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" \
    python3 "$(dirname "$0")/play-mazeballs-window.py" "$pet" "$work"
