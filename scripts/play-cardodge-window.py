#!/usr/bin/env python3
"""Plays the car dodge in its window as a player would, by looking, clicking and pressing keys.

Under an X display: starts the game on scene 5 and first checks that each way of steering moves
the car: a click on the left arrow button, then the Right arrow key, each must put the yellow
car in the next lane on screen. Then it drives: it looks up each lane above the car for the
paint of an oncoming car (or a coin) and steers into a clear lane, by button and by key in
turn, until the score wanted is reached. It closes the window and checks the state dump.

Usage: play-cardodge-window.py path/to/pet work-dir [score]
"""
import json
import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]
wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 3

W, H = 540, 960
LANES = (137, 270, 403)        # lane centres in window pixels
CAR_ROW = 762                  # a row across the back of the player's car
LOOK_TOP, LOOK_BOTTOM = 150, 590  # the stretch of road ahead that is watched
BESIDE_BOTTOM = 830            # down to the back of the car, for the lanes beside it
LEFT_BUTTON, RIGHT_BUTTON = (86, 880), (454, 880)


xdotool = window_game.xdotool


def grab(win):
    out = window_game.x_run(["import", "-window", win, "-depth", "8", "rgb:-"]).stdout
    return out if len(out) >= W * H * 3 else None


def pixel(img, x, y):
    i = (y * W + x) * 3
    return img[i], img[i + 1], img[i + 2]


def vivid(rgb):
    return max(rgb) - min(rgb) > 70


def car_lane(img):
    """The lane the yellow car is seen in, or None."""
    for lane, x in enumerate(LANES):
        hits = 0
        for dx in range(-24, 25, 6):
            r, g, b = pixel(img, x + dx, CAR_ROW)
            if r > 225 and 185 < g < 235 and b < 140:
                hits += 1
        if hits >= 3:
            return lane
    return None


def nearest_ahead(img, lane, bottom=LOOK_BOTTOM):
    """How far down the watched stretch the lowest vivid pixel of a lane is (0 when clear)."""
    x = LANES[lane]
    for y in range(bottom, LOOK_TOP, -6):
        if sum(vivid(pixel(img, x + dx, y)) for dx in (-14, 0, 14)) >= 2:
            return y
    return 0


def steer(win, right, by_key):
    if by_key:
        xdotool("key", "--window", win, "Right" if right else "Left")
    else:
        spot = RIGHT_BUTTON if right else LEFT_BUTTON
        xdotool("mousemove", "--window", win, *map(str, spot), "click", "1")


def wait_lane(win, lane, seconds=2.0):
    end = time.time() + seconds
    while time.time() < end:
        img = grab(win)
        if img and car_lane(img) == lane:
            return True
        time.sleep(0.05)
    return False


def main():
    game, win, dump = window_game.start(pet, work, 5)
    if not win:
        print("no window appeared")
        game.kill()
        return 1
    xdotool("windowfocus", win)
    time.sleep(1.0)  # the first frames draw every picture once
    img = grab(win)
    lane = car_lane(img) if img else None
    if lane is None:
        print("the car is not to be seen")
        window_game.close_window(win)
        game.wait(timeout=20)
        return 1

    # Each way of steering, checked on screen.
    checks = []
    if lane == 0:
        steer(win, True, False)
        checks.append(("click right", wait_lane(win, 1)))
        steer(win, False, True)
        checks.append(("Left key", wait_lane(win, 0)))
    else:
        steer(win, False, False)
        checks.append(("click left", wait_lane(win, lane - 1)))
        steer(win, True, True)
        checks.append(("Right key", wait_lane(win, lane)))

    # Then drive, by button and by key in turn.
    moves, by_key = 0, False
    deadline = time.time() + 25  # some ten cars at the starting speed
    while time.time() < deadline:
        img = grab(win)
        if not img:
            continue
        here = car_lane(img)
        if here is None:
            continue  # between lanes, or wrecked (grey)
        ahead = [nearest_ahead(img, n) for n in range(3)]
        if os.environ.get("PET_CAR_TRACE"):
            print(round(time.time() % 100, 2), here, ahead, flush=True)
        if ahead[here] > LOOK_TOP + 40:
            # A lane is open when nothing is ahead in it and nothing beside the car.
            options = [n for n in (here - 1, here + 1)
                       if 0 <= n < 3 and nearest_ahead(img, n, BESIDE_BOTTOM) <= LOOK_BOTTOM]
            if options:
                target = min(options, key=lambda n: ahead[n])
                steer(win, target > here, by_key)
                by_key, moves = not by_key, moves + 1
                wait_lane(win, target, 0.6)
        time.sleep(0.02)
    time.sleep(0.3)
    window_game.close_window(win)
    game.wait(timeout=20)
    state = json.load(open(dump))["minigame"]
    for name, ok in checks:
        print(f"{name}: {'moved the car' if ok else 'did not move the car'}")
    print(f"{moves} moves; score {state['score']}, coins {state['coins']}, {state['state']}")
    if not all(ok for _, ok in checks) or state["score"] < wanted:
        return 1
    return 0


sys.exit(main())
