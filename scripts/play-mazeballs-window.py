#!/usr/bin/env python3
"""Plays maze balls in its window with the mouse and the keyboard, as a player would.

Under an X display: starts the game on scene 4 and clicks "Balls" on the mode screen. The
first enemy balls need about seven seconds to roll down to the player, so there is time to drag
the ball with a held mouse button to the right edge of the lane (x 3.2) and then to hold the
Left arrow key for a moment. The state dump at exit must show the ball mode being played and the
ball between the two: moved right by the drag, and back left by the key.

Usage: play-mazeballs-window.py path/to/pet work-dir
"""
import json
import os
import sys
import time

sys.dont_write_bytecode = True
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]

BALLS_BUTTON = (270, 522)
DRAG_FROM = (270, 720)
DRAG_TO = (500, 720)
KEY_SECONDS = 0.3  # the key rolls the ball 7 units a second


xdotool = window_game.xdotool


def main():
    game, win, dump = window_game.start(pet, work, 4)
    if not win:
        print("no window appeared")
        game.kill()
        return 1
    time.sleep(1.5)  # the first frames draw every picture once
    xdotool("mousemove", "--window", win, *map(str, BALLS_BUTTON), "click", "1")
    time.sleep(0.5)
    # A drag anywhere on the lane: the ball follows the finger sideways.
    xdotool("mousemove", "--window", win, *map(str, DRAG_FROM))
    xdotool("mousedown", "1")
    for k in range(1, 11):
        x = DRAG_FROM[0] + (DRAG_TO[0] - DRAG_FROM[0]) * k // 10
        xdotool("mousemove", "--window", win, str(x), str(DRAG_FROM[1]))
        time.sleep(0.05)
    time.sleep(0.6)
    xdotool("mouseup", "1")
    time.sleep(0.2)
    xdotool("keydown", "--window", win, "Left")
    time.sleep(KEY_SECONDS)
    xdotool("keyup", "--window", win, "Left")
    time.sleep(0.3)
    window_game.close_window(win)
    game.wait(timeout=20)
    state = json.load(open(dump))["minigame"]
    x = state.get("playerX", 0.0)
    print(f"mode {state['gameMode']}, {state['state']}, {state['obstacles']} balls on the lane, "
          f"the player's ball at x {x:.2f} after the drag right and the key left")
    if state["gameMode"] != 1 or state["state"] != "Playing" or state["obstacles"] < 3:
        return 1
    # Dragged to 3.2, then rolled back about 2 units: only both moves together end here.
    return 0 if 0.2 < x < 2.8 else 1


sys.exit(main())
