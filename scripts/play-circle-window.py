#!/usr/bin/env python3
"""Plays the colour circle in its window as a player would, by looking and clicking.

Under an X display: starts the game on scene 2, clicks Play, then watches two spots of the
window, the pointer under the wheel and the sector just above it, and clicks while they show the
same colour. It stops after the wanted number of right taps, closes the window and checks in the state
dump that the game paid a coin for each.

Usage: play-circle-window.py path/to/pet work-dir [taps]
"""
import json
import os
import sys
import time

sys.dont_write_bytecode = True
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]
wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 4

# Spots of the 540x960 picture: the pointer's body and the wheel's rim just above it.
POINTER = (279, 727)
SECTOR = (279, 606)
PLAY_BUTTON = (270, 873)
AGAIN_BUTTON = (160, 800)
WHEEL_CENTRE = (270, 442)
CARD = (255, 244, 224)  # the end panel's cream, over both spots once a game has ended


xdotool = window_game.xdotool


def colours(win):
    """The colours at the two spots, read from one grab of the strip between them."""
    x, top = SECTOR
    height = POINTER[1] - top + 1
    out = window_game.x_run(
        ["import", "-window", win, "-crop", f"1x{height}+{x}+{top}", "+repage", "txt:-"], text=True).stdout.splitlines()
    pixels = [line for line in out if not line.startswith("#")]
    if len(pixels) < height:
        return None, None

    def rgb(line):
        inside = line.split("(", 1)[1].split(")", 1)[0]
        values = [float(v) for v in inside.split(",")[:3]]
        # ImageMagick may report 16-bit channels.
        scale = 257.0 if max(values) > 255 else 1.0
        return tuple(int(v / scale) for v in values)
    return rgb(pixels[0]), rgb(pixels[-1])


def same(a, b):
    return a and b and all(abs(p - q) <= 24 for p, q in zip(a, b))


def main():
    game, win, dump = window_game.start(pet, work, 2)
    if not win:
        print("no window appeared")
        game.kill()
        return 1
    time.sleep(1.0)  # the first frames draw every picture once
    xdotool("mousemove", "--window", win, *map(str, PLAY_BUTTON), "click", "1")
    time.sleep(0.3)

    # A busy machine may draw too few frames to catch a sector: a lost game is played again
    # (its coins carry over within the visit), a few times at most.
    taps, last, games = 0, 0.0, 1
    deadline = time.time() + 60
    while taps < wanted and time.time() < deadline:
        sector, pointer = colours(win)
        if os.environ.get("PET_CIRCLE_TRACE"):
            print(round(time.time() % 100, 2), sector, pointer, flush=True)
        if same(sector, CARD) and same(pointer, CARD):
            if last and time.time() - last < 0.8:
                taps -= 1  # that click came too late: it ended the game and earned nothing
            if games == 4:
                break
            games += 1
            xdotool("mousemove", "--window", win, *map(str, AGAIN_BUTTON), "click", "1")
            time.sleep(1.0)
            xdotool("mousemove", "--window", win, *map(str, PLAY_BUTTON), "click", "1")
            time.sleep(0.3)
            continue
        if same(sector, pointer) and time.time() - last > 0.15:
            xdotool("mousemove", "--window", win, *map(str, WHEEL_CENTRE), "click", "1")
            taps, last = taps + 1, time.time()
    time.sleep(0.3)
    window_game.close_window(win)
    game.wait(timeout=20)
    state = json.load(open(dump))["minigame"]
    print(f"{taps} right clicks in {games} game(s); the game paid {state['coins']} coins "
          f"(last game: {state['score']} right taps, {state['state']})")
    if taps < wanted or state["coins"] < wanted:
        return 1
    return 0


sys.exit(main())
