#!/usr/bin/env bash
# End-to-end play of tap and jump in its window: under a virtual X display the player clicks Play
# and then clicks the sky in a steady rhythm; every click must push the ball, and a game that ends
# is played again with the score board's "Again". The state dump at exit tells what happened.
# Usage: scripts/check-tapjump-window.sh path/to/pet [clicks]
set -euo pipefail
pet=${1:?usage: check-tapjump-window.sh path/to/pet [clicks]}
clicks=${2:-12}
work=$(mktemp -d)
unset SDL_VIDEODRIVER
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1024x1024x24" \
    python3 "$(dirname "$0")/play-tapjump-window.py" "$pet" "$work" "$clicks"
