#!/usr/bin/env bash
# End-to-end play of archery in its window: under a virtual X display a small player finds the
# target on the screen and drags with xdotool to aim and draw; the arrows must hit and pay.
# Usage: scripts/check-archery-window.sh path/to/pet [shots]
set -euo pipefail
pet=${1:?usage: check-archery-window.sh path/to/pet [shots]}
shots=${2:-4}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
    python3 "$(dirname "$0")/play-archery-window.py" "$pet" "$work" "$shots"
