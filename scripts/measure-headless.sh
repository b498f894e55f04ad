#!/usr/bin/env bash
# Headless figures of a pet executable, as medians of several runs (the machine may be busy):
#   start-up: wall time of `--headless --scene 1 --frames 1` (the whole process) and its peak memory
#   simulation: game seconds per wall second of `--headless --seconds S`
#   screenshot: peak memory of `--headless --frames 60 --screenshot`
# Usage: scripts/measure-headless.sh [PET] [RUNS] [SECONDS]
# With a second executable in PET_BASELINE, runs alternate between the two and both are printed.
set -euo pipefail
pet=${1:-build/release/pet}
runs=${2:-7}
seconds=${3:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# One run: prints "wall_seconds peak_kb". time(1) reports the wall time in 10 ms steps, too coarse
# for a run of a few hundred ms, and timing it from the shell adds forks of its own; Python times
# the child alone (its spawn, well under a millisecond, included) and reads its peak from wait4.
timed() {
    rm -rf "$work/data"
    python3 - "$@" --data-dir "$work/data" <<'PY'
import os, subprocess, sys, time
begin = time.perf_counter()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(child.pid, 0)
print(f"{time.perf_counter() - begin:.6f} {usage.ru_maxrss}")
PY
}


targets=("now:$pet")
[[ -n "${PET_BASELINE:-}" ]] && targets+=("baseline:$PET_BASELINE")
for _ in $(seq "$runs"); do
    for t in "${targets[@]}"; do
        label=${t%%:*} exe=${t#*:}
        timed "$exe" --headless --scene 1 --frames 1 >>"$work/$label.start"
        timed "$exe" --headless --seconds "$seconds" >>"$work/$label.sim"
        timed "$exe" --headless --frames 60 --screenshot "$work/shot.png" >>"$work/$label.shot"
    done
done
for t in "${targets[@]}"; do
    label=${t%%:*}
    start_ms=$(awk '{print $1 * 1000}' "$work/$label.start" | median)
    start_mb=$(awk '{print $2 / 1024}' "$work/$label.start" | median)
    speed=$(awk -v s="$seconds" '{print ($1 > 0) ? s / $1 : 0}' "$work/$label.sim" | median)
    shot_mb=$(awk '{print $2 / 1024}' "$work/$label.shot" | median)
    printf '%-9s start-up %6.0f ms (%4.1f MB)  simulation %6.0f game s per s  screenshot peak %4.1f MB  (median of %d)\n' \
        "$label" "$start_ms" "$start_mb" "$speed" "$shot_mb" "$runs"
done
