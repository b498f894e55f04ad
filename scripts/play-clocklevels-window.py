#!/usr/bin/env python3
"""Plays the clock levels in their window as a player would, by looking and clicking.

Under an X display: starts the game on scene 9, checks that the window turned to landscape,
clicks Play, then looks at the window: finds the current (orange) clock and the other clocks
(cream faces), reads the current hand's angle twice to learn its turning rate, waits until it
points at the nearest clock and clicks on the field. A missed flight ends the game: "Continue"
goes on from the clock left. It stops after the wanted number of landings, closes the window and
checks in the state dump that the game paid a coin for each and ran in landscape.

Usage: play-clocklevels-window.py path/to/pet work-dir [landings]
"""
import json
import math
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]
wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 3

W, H = 960, 540
PLAY_BUTTON = (340, 482)
CONTINUE_BUTTON = (605, 320)
AGAIN_BUTTON = (355, 416)  # "From level 1"
FIELD = (480, 520)  # a click on the field launches the point
UNIT = H / 10.0     # pixels of one world unit (the view is 10 units high)
ORANGE = (245, 154, 58)
CREAM = (255, 244, 224)
SCALE = 4           # the overview is grabbed at a quarter of the size
LEAD = 0.06        # seconds from a look at the window to a click the game sees


TRACE = os.environ.get("PET_CLOCK_TRACE")


def trace(*what):
    if TRACE:
        print(round(time.time() % 100, 2), *what, flush=True)


xdotool = window_game.xdotool


def grab(win, crop=None, sample=None):
    """The window's pixels as (width, height, bytes) of RGB; (0, 0, b"") when it cannot."""
    args = ["import", "-window", win]
    if crop:
        x, y, w, h = crop
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    out = window_game.x_run(args + ["-depth", "8", "ppm:-"]).stdout
    if sample and out:
        out = subprocess.run(["convert", "ppm:-", "-sample", sample, "ppm:-"], input=out,
                             capture_output=True).stdout
    # P6 header: magic, width, height, maximum, each separated by white space.
    fields, pos = [], 0
    while len(fields) < 4 and pos < len(out):
        while pos < len(out) and out[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while pos < len(out) and not out[pos:pos + 1].isspace():
            pos += 1
        fields.append(out[start:pos])
    if len(fields) < 4:
        return 0, 0, b""
    return int(fields[1]), int(fields[2]), out[pos + 1:]


def near(pixel, colour, tolerance=40):
    return all(abs(p - c) <= tolerance for p, c in zip(pixel, colour))


def blobs(w, h, data, colour, top):
    """Centres and sizes of the areas of `colour` below the row `top` (flood fill)."""
    mask = [[near(data[3 * (y * w + x):3 * (y * w + x) + 3], colour) and y >= top
             for x in range(w)] for y in range(h)]
    seen, found = set(), []
    for y in range(h):
        for x in range(w):
            if not mask[y][x] or (x, y) in seen:
                continue
            stack, points = [(x, y)], []
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                points.append((px, py))
                for qx, qy in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= qx < w and 0 <= qy < h and mask[qy][qx] and (qx, qy) not in seen:
                        seen.add((qx, qy))
                        stack.append((qx, qy))
            if len(points) >= 6:
                cx = sum(p[0] for p in points) / len(points)
                cy = sum(p[1] for p in points) / len(points)
                half = (max(p[0] for p in points) - min(p[0] for p in points) + 1) * SCALE / 2
                found.append((cx * SCALE + SCALE / 2, cy * SCALE + SCALE / 2, len(points), half))
    return found


def hand_angle(win, centre, radius):
    """The current hand's angle (screen radians), from a close look at the clock: its orange
    face gives the exact centre and size, and the cream pixels between the inner ring (at 0.62
    of the radius) and the rim are the hand's outer part."""
    size = int(radius * 2.8)
    x0, y0 = max(int(centre[0] - size / 2), 0), max(int(centre[1] - size / 2), 0)
    w, h, data = grab(win, (x0, y0, size, size))
    orange, cream = [], []
    for y in range(h):
        for x in range(w):
            pixel = data[3 * (y * w + x):3 * (y * w + x) + 3]
            if near(pixel, ORANGE):
                orange.append((x + x0, y + y0))
            elif near(pixel, CREAM, 30):
                cream.append((x + x0, y + y0))
    if len(orange) < 20:
        return None
    cx = sum(p[0] for p in orange) / len(orange)
    cy = sum(p[1] for p in orange) / len(orange)
    rim = max(math.hypot(p[0] - cx, p[1] - cy) for p in orange)
    sx = sy = 0.0
    for px, py in cream:
        dx, dy = px - cx, py - cy
        if 0.74 * rim < math.hypot(dx, dy) < 0.97 * rim:
            sx, sy = sx + dx, sy + dy
    if sx == 0 and sy == 0:
        return None
    return math.atan2(sy, sx)


def look(win):
    """The current clock (centre, radius) and the other clocks' centres, or None."""
    w, h, data = grab(win, sample=f"{100 // SCALE}%")
    top = 80 // SCALE
    # One clock is orange; its cream hand and ring split its face, so take all its pixels.
    orange = [(x, y) for y in range(top, h) for x in range(w)
              if near(data[3 * (y * w + x):3 * (y * w + x) + 3], ORANGE)]
    if len(orange) < 12:
        return None
    xs, ys = [p[0] for p in orange], [p[1] for p in orange]
    cx = (min(xs) + max(xs) + 1) / 2 * SCALE
    cy = (min(ys) + max(ys) + 1) / 2 * SCALE
    radius = (max(xs) - min(xs) + 1) * SCALE / 2
    if radius > 80:
        return None  # not one clock
    # The current clock's own cream parts (ring, hand, cap) are not other clocks.
    others = [(x, y) for x, y, n, _ in blobs(w, h, data, CREAM, top)
              if n > 12 and math.hypot(x - cx, y - cy) > radius * 1.3]
    return (cx, cy), radius, others


def timed_angle(win, centre, radius):
    """The hand's angle and the moment it was seen (the middle of the grab)."""
    t0 = time.time()
    angle = hand_angle(win, centre, radius)
    return angle, (t0 + time.time()) / 2


def aim(win, centre, radius, wanted_angle):
    """Watches the hand until it is about to point at `wanted_angle`, then returns True (the
    caller clicks); False when the hand cannot be read (the level ended, the clock is gone).
    A hand turns steadily, so its rate is the whole turn seen so far over the time watched."""
    first, t_first = timed_angle(win, centre, radius)
    if first is None:
        return False
    last, turned = first, 0.0
    for _ in range(200):
        a, t = timed_angle(win, centre, radius)
        if a is None:
            return False
        turned += math.atan2(math.sin(a - last), math.cos(a - last))
        last = a
        if t - t_first < 0.15:
            continue
        rate = turned / (t - t_first)
        if abs(rate) < 0.5:
            continue
        ahead = ((wanted_angle - a) if rate > 0 else (a - wanted_angle)) % (2 * math.pi)
        arrive = t + ahead / abs(rate)
        trace("hand", round(a, 3), "rate", round(rate, 2), "in", round(arrive - time.time(), 3))
        # Close enough to time the click from here.
        if arrive - time.time() < 0.25:
            time.sleep(max(arrive - time.time() - LEAD, 0.0))
            return True
    return False


def card_shown(win):
    """The game-over card's cream covers the middle of the window."""
    _, _, data = grab(win, (470, 60, 4, 4))
    return len(data) >= 3 and near(data[0:3], CREAM, 12)


def main():
    game, win, dump = window_game.start(pet, work, 9)
    if not win:
        print("no window appeared")
        game.kill()
        return 1
    time.sleep(1.5)  # the window turns and the first frames draw every picture once
    geometry = xdotool("getwindowgeometry", win)
    size = geometry.split("Geometry:")[-1].strip().split("x")
    landscape = int(size[0]) > int(size[1])
    xdotool("mousemove", "--window", win, *map(str, PLAY_BUTTON), "click", "1")
    time.sleep(0.6)

    landings, misses = 0, 0
    deadline = time.time() + 80
    while landings + misses < wanted + 6 and landings < wanted and time.time() < deadline:
        if card_shown(win):
            misses += 1
            xdotool("mousemove", "--window", win, *map(str, CONTINUE_BUTTON), "click", "1")
            time.sleep(0.6)
            if card_shown(win):  # no time left to go on with: the level from the start
                xdotool("mousemove", "--window", win, *map(str, AGAIN_BUTTON), "click", "1")
                time.sleep(0.6)
            continue
        seen = look(win)
        if not seen:
            time.sleep(0.2)
            continue
        centre, radius, others = seen
        trace("current", centre, radius, "others", others)
        if not others:
            time.sleep(0.3)
            continue
        target = min(others, key=lambda o: math.hypot(o[0] - centre[0], o[1] - centre[1]))
        wanted_angle = math.atan2(target[1] - centre[1], target[0] - centre[0])
        xdotool("mousemove", "--window", win, *map(str, FIELD))
        if not aim(win, centre, radius, wanted_angle):
            continue
        xdotool("click", "1")
        distance = math.hypot(target[0] - centre[0], target[1] - centre[1]) / UNIT
        time.sleep(distance / 5.0 + 0.3)
        after = None if card_shown(win) else look(win)
        # Landed: the orange clock is now the one aimed at.
        if after and math.hypot(after[0][0] - target[0], after[0][1] - target[1]) < radius:
            landings += 1
    time.sleep(0.3)
    window_game.close_window(win)
    game.wait(timeout=20)
    state = json.load(open(dump))["minigame"]
    print(f"{landings} landings, {misses} misses, window landscape: {landscape}; the game paid "
          f"{state['coins']} coins (level {state['level']}, {state['state']})")
    if not landscape or landings < wanted or state["coins"] < wanted:
        return 1
    return 0


sys.exit(main())
