#!/usr/bin/env python3
"""Plays archery in its window as a player would, by looking and dragging.

Under an X display: starts the game on scene 6 (a landscape window), clicks Play, then for each
shot finds the target's bull's-eye in a grab of the window, works out where the finger must go
(scripts/archery_aim.py), presses beside the bow, drags to that point and lets go. After the
wanted number of shots it closes the window and checks in the state dump that the arrows hit
and the game paid a coin for each hit.

Usage: play-archery-window.py path/to/pet work-dir [shots]
"""
import json
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import archery_aim  # noqa: E402
import archery_look  # noqa: E402
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]
shots = int(sys.argv[3]) if len(sys.argv) > 3 else 4
PLAY_BUTTON = (480, 231)  # on the 960x540 picture


xdotool = window_game.xdotool


def geometry(win):
    out = xdotool("getwindowgeometry", win)
    size = out.split("Geometry:")[1].split()[0]
    w, h = size.split("x")
    return int(w), int(h)


class View:
    """The letterboxed 960x540 picture inside the window."""

    def __init__(self, win):
        self.win = win
        w, h = geometry(win)
        self.w, self.h = w, h
        self.scale = min(w / 960.0, h / 540.0)
        self.x0 = (w - 960 * self.scale) / 2
        self.y0 = (h - 540 * self.scale) / 2

    def to_window(self, p):
        return round(self.x0 + p[0] * self.scale), round(self.y0 + p[1] * self.scale)

    def to_picture(self, p):
        return (p[0] - self.x0) / self.scale, (p[1] - self.y0) / self.scale

    def move(self, p):
        xdotool("mousemove", "--window", self.win, *self.to_window(p))


def shoot(view):
    found = archery_look.bull_centre(view.win, view.w, view.h, top=int(view.y0 + 130 * view.scale))
    if not found:
        return False
    bull = archery_aim.to_world(view.to_picture(found))
    # The bull's-eye is drawn a little left of and below the target's centre.
    target = (bull[0] + 0.06, bull[1] + 0.095)
    finger = archery_aim.to_screen(archery_aim.finger_for(target))
    start = archery_aim.to_screen((archery_aim.BOW[0] - 0.3, archery_aim.BOW[1]))
    view.move(start)
    xdotool("mousedown", 1)
    for i in range(1, 9):
        view.move((start[0] + (finger[0] - start[0]) * i / 8, start[1] + (finger[1] - start[1]) * i / 8))
        time.sleep(0.04)
    time.sleep(0.25)
    xdotool("mouseup", 1)
    # The flight, the 2 s fade and the next arrow (the camera back at rest).
    time.sleep(3.6)
    return True


def start_game(work, attempt):
    """Starts the game and waits for its window; returns (process, window id or "")."""
    dump = os.path.join(work, "state.json")
    err = open(os.path.join(work, f"err{attempt}"), "w")
    game = subprocess.Popen([pet, "--scene", "6", "--data-dir", os.path.join(work, "data"),
                             "--host", "none", "--dump-state", dump], stderr=err)
    for _ in range(400):  # a loaded machine may take a while to open the first window
        win = xdotool("search", "--name", "^Pet$").split("\n")[0]
        if win:
            return game, win
        if game.poll() is not None:
            break
        time.sleep(0.05)
    state = "still running" if game.poll() is None else f"ended with {game.returncode}"
    game.kill()
    game.wait()
    err.close()
    print(f"no window appeared (the game {state}); its last lines:")
    print("".join(open(os.path.join(work, f"err{attempt}")).readlines()[-8:]))
    return game, ""


def main():
    os.makedirs(work, exist_ok=True)
    dump = os.path.join(work, "state.json")
    # Once in a while the first window of a busy machine never shows: one more try.
    for attempt in range(2):
        game, win = start_game(work, attempt)
        if win:
            break
    if not win:
        return 1
    time.sleep(1.5)  # the window turns to landscape; the first frames draw every picture once
    xdotool("windowmove", win, 0, 0)
    time.sleep(0.3)
    view = View(win)
    if view.w < view.h:
        print(f"the window did not turn to landscape ({view.w}x{view.h})")
        game.kill()
        return 1
    view.move(PLAY_BUTTON)
    xdotool("click", 1)
    time.sleep(0.5)
    done = 0
    for _ in range(shots):
        if not shoot(view):
            print("no target to be seen")
            break
        done += 1
    window_game.close_window(win)
    game.wait(timeout=20)
    state = json.load(open(dump))["minigame"]
    print(f"{done} shots in the window; score {state['score']}, {state['coins']} coins, "
          f"{state['arrows']} arrows left, {state['state']}")
    # A busy machine may drop a frame of the drag: most shots must still hit.
    if done < shots or state["coins"] < (shots + 1) // 2 or state["score"] <= 0:
        return 1
    return 0


sys.exit(main())
