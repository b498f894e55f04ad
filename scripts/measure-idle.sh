#!/usr/bin/env bash
# What the game costs while nothing happens: the window on the home scene under a virtual X
# display (no graphics card) for S seconds, untouched, then closed. Prints the game's share of one
# core over the run (its own user + system time, not the X server's) and its peak memory, then
# the same share once started: from WARMUP seconds after the window appeared (PET_IDLE_WARMUP,
# default 5) to the end, which is what the game costs for as long as it is left running.
# Usage: scripts/measure-idle.sh [PET] [SECONDS] [DISPLAY_NUMBER]
# PET_PRESENT=software|renderer picks the way frames reach the window (see PresentPath.h), so
# both can be measured on one machine; the third argument (or DISPLAY_NUMBER) picks the virtual
# display (default 420), so that two measurements can run side by side.
set -euo pipefail
pet=${1:-build/release/pet}
seconds=${2:-30}
display=":${3:-${DISPLAY_NUMBER:-420}}"
work=$(mktemp -d)
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
here=$(cd "$(dirname "$0")" && pwd)

Xvfb "$display" -screen 0 1024x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
done
export DISPLAY=$display

/usr/bin/time -f "%U %S %e %M" -o "$work/time" \
    ${PET_WRAP:-} "$pet" --scene 1 --host none --data-dir "$work/data" 2>"$work/err" &
pid=$!
# The game is the child of time(1).
sleep 0.2
game=$(pgrep -P $pid || echo $pid)
win=$(bash "$here/x11-wait-window.sh" "^Pet$") || { echo "no window appeared"; cat "$work/err"; exit 1; }
# The game's user + system time in clock ticks, its finished threads included.
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
warmup=${PET_IDLE_WARMUP:-5}
if awk -v w="$warmup" -v s="$seconds" 'BEGIN { exit !(w < s) }'; then
    sleep "$warmup"
    start_ticks=$(ticks)
    start_ns=$(date +%s%N)
    sleep "$(awk -v w="$warmup" -v s="$seconds" 'BEGIN { print s - w }')"
    steady_ticks=$(($(ticks) - start_ticks))
    steady_ns=$(($(date +%s%N) - start_ns))
else
    sleep "$seconds"
fi
python3 "$here/x11-close-window.py" "$win"
wait $pid || true
read -r user sys wall peak <"$work/time"
awk -v u="$user" -v s="$sys" -v w="$wall" -v m="$peak" -v how="$(grep -o 'frames are shown through .*' "$work/err" | head -1)" \
    'BEGIN { printf "idle home window: %.1f %% of one core over %.0f s, peak memory %.1f MB (%s)\n", 100 * (u + s) / w, w, m / 1024, how }'
if [ -n "${steady_ticks:-}" ]; then
    awk -v t="$steady_ticks" -v hz="$(getconf CLK_TCK)" -v ns="$steady_ns" -v w="$warmup" \
        'BEGIN { printf "idle home window once started: %.1f %% of one core over %.0f s (from %s s after the window appeared)\n", 100 * t / hz / (ns / 1e9), ns / 1e9, w }'
fi
