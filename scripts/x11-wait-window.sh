#!/usr/bin/env bash
# Prints the id of the first X window whose title matches TITLE_REGEX, waiting up to 10 s for it
# to appear; exits 1 when none does.
# Usage: scripts/x11-wait-window.sh TITLE_REGEX
set -uo pipefail
title=${1:?usage: x11-wait-window.sh TITLE_REGEX}
for _ in $(seq 1 200); do
    win=$(xdotool search --name "$title" 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && { echo "$win"; exit 0; }
    sleep 0.05
done
exit 1
