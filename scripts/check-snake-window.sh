#!/usr/bin/env bash
# End-to-end play of the snake in its window: under a virtual X display a small player looks at
# the field and steers the snake to its apples, by turns with the arrow keys and with the arrow
# buttons under the field; the game must count the apples and pay their coins.
# Usage: scripts/check-snake-window.sh path/to/pet [apples]
set -euo pipefail
pet=${1:?usage: check-snake-window.sh path/to/pet [apples]}
apples=${2:-3}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" \
    python3 "$(dirname "$0")/play-snake-window.py" "$pet" "$work" "$apples"
