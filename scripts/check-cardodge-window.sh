#!/usr/bin/env bash
# End-to-end play of the car dodge in its window: under a virtual X display a small player
# looks at the road and steers with clicks on the arrow buttons and with the arrow keys; each
# way must move the car, and the drive must score.
# Usage: scripts/check-cardodge-window.sh path/to/pet [score]
set -euo pipefail
pet=${1:?usage: check-cardodge-window.sh path/to/pet [score]}
score=${2:-3}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" \
    python3 "$(dirname "$0")/play-cardodge-window.py" "$pet" "$work" "$score"
