#!/usr/bin/env bash
# Plays the same sessions with two pet executables and says whether their --dump-state JSON and
# their --audio-out WAV files are the same: for changes meant to make the game faster without
# changing what it does. The sessions: an hour alone, two minutes of taps across every room, the
# microphone hearing speech (espeak-ng) with and without taps, and each mini-game from a script.
# The notification texts are picked at random each run, so they are left out of the comparison.
# Usage: scripts/compare-runs.sh OLD_PET NEW_PET   (from the repository, for its data folder)
set -uo pipefail
old=$1 new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

cat >"$work/rooms.txt" <<'SCRIPT'
at 1.0 tap headCollider
at 2.0 tap footCollider
at 3.0 tap playCollider
at 4.0 tap EatButton
at 5.0 tap Fridge
at 6.0 tap foodShelf1Slot1
at 8.0 press PrvaSlika
at 8.2 drag eatCollider over 0.5
at 9.0 release
at 12.0 tap WcButton
at 13.5 press Soap
at 13.6 drag soap-collider over 0.3
at 14.0 drag 180 640 over 0.7
at 14.8 drag 200 480 over 0.7
at 15.6 drag 160 620 over 0.7
at 17.0 release
at 18.0 press Tus
at 18.1 drag 180 200 over 0.4
at 21.0 release
at 23.0 tap SleepButton
at 24.5 tap Lamp
at 30.0 tap Lamp
at 34.0 tap WcButton
at 35.0 press 120 420
at 35.1 drag 500 420 over 0.5
at 35.8 release
at 42.0 tap ArrangeIcon
at 44.0 tap exitArrangementButton
at 46.0 tap WarderobeIcon
at 48.0 tap ExitWardrobeMode
at 50.0 tap headCollider
at 51.0 tap 270 700
at 52.0 focus lost
at 53.0 focus gained
at 55.0 tap Gift
at 60.0 tap PlayButton
at 70.0 back
at 75.0 tap 270 480
SCRIPT
cat >"$work/games.txt" <<'SCRIPT'
at 0.3 tap PlayButton
at 0.6 tap SuvivalButton
at 1.0 tap 270 700
at 2.0 press 270 600
at 2.2 drag 100 600 over 0.5
at 3.0 release
at 4.0 tap 400 500
at 5.0 press 270 600
at 5.2 drag 450 600 over 0.5
at 6.0 release
at 7.0 tap 270 700
at 8.0 tap 100 300
at 10.0 tap 270 700
at 14.0 tap 270 700
SCRIPT
espeak-ng -w "$work/speech.wav" "Hello! I am your little cat. Do you want to play with me? \
The quick brown fox jumps over the lazy dog, and the cat sings a little song for you." \
    || echo "no espeak-ng: the microphone sessions hear nothing"

# run LABEL EXE NAME ARGS...: one session, its dump in $work/LABEL-NAME.json
run() {
    local label=$1 exe=$2 name=$3
    shift 3
    "$exe" --headless --now 2026-12-20T10:00:00 --data-dir "$work/$label-$name-data" \
        --dump-state "$work/$label-$name.json" "$@" >"$work/$label-$name.log" 2>&1 ||
        echo "$label $name: exit $?"
}
sessions=(long rooms mic voice)
for label in old new; do
    exe=${!label}
    run "$label" "$exe" long --seconds 3600 &
    run "$label" "$exe" rooms --seconds 120 --script "$work/rooms.txt" \
        --audio-out "$work/$label-rooms.wav" &
    run "$label" "$exe" mic --scene 1 --seconds 40 --host none --mic-file "$work/speech.wav" \
        --script "$work/rooms.txt" --audio-out "$work/$label-mic.wav" &
    run "$label" "$exe" voice --scene 1 --seconds 45 --host none --mic-file "$work/speech.wav" \
        --audio-out "$work/$label-voice.wav" &
    for scene in 2 3 4 5 6 7 8 9; do
        run "$label" "$exe" "scene$scene" --scene "$scene" --seconds 20 --script "$work/games.txt" &
    done
    wait
done
for scene in 2 3 4 5 6 7 8 9; do sessions+=("scene$scene"); done

# The dump with every notification text replaced by the same word.
normalise() {
    python3 - "$1" "$here/data/Items.json" <<'PY'
import json, sys
texts = {e["message"] for entries in json.load(open(sys.argv[2]))["notification"].values()
         for e in entries}
s = open(sys.argv[1]).read()
for t in sorted(texts, key=len, reverse=True):
    s = s.replace(json.dumps(t)[1:-1], "<notification>")
print(json.dumps(json.loads(s), indent=1, sort_keys=True))
PY
}
differ=0
for name in "${sessions[@]}"; do
    if diff <(normalise "$work/old-$name.json") <(normalise "$work/new-$name.json") >"$work/diff"; then
        echo "$name: same state"
    else
        echo "$name: STATE DIFFERS"; head -20 "$work/diff"; differ=1
    fi
done
for name in rooms mic voice; do
    if cmp -s "$work/old-$name.wav" "$work/new-$name.wav"; then
        echo "$name: same sound"
    else
        echo "$name: SOUND DIFFERS"; differ=1
    fi
done
exit $differ
