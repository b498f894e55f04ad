#!/usr/bin/env python3
"""Plays the circle shooter in its window as a player would, by looking and clicking.

Under an X display: starts the game on scene 7 and watches the row of the window where the
hoops pass over the launcher. Seeing a hoop there tells when it will be right above the
launcher; the next hoop follows a quarter turn (0.6 s) later, and a ball takes about half a
second to climb to it, so the player clicks just after a hoop has passed. A lost game is played
again (a busy machine may draw too few frames to time a shot), up to eight games; it stops after the wanted score
in one game, closes the window and checks in the state dump that the game counted it.

Usage: play-shooter-window.py path/to/pet work-dir [points]
"""
import json
import math
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]
wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 3

ROW_Y = 562             # the row through a hoop at the bottom of the wheel (540x960 picture)
ROW_X0, ROW_X1 = 150, 390
CENTRE_X = 270          # the launcher's column
HOOP_SPEED = 465.0      # pixels a second a hoop at the bottom moves rightwards (150°/s)
QUARTER = 0.6           # seconds between two hoops at the bottom
FLIGHT = 0.49           # seconds a ball takes to reach a hoop at the bottom
# What is seen was drawn a moment ago, and a click counts at the next frame: the player clicks
# that much sooner.
LAG = float(os.environ.get("PET_SHOOTER_LAG", "0.06"))
NAVY = (52, 80, 122)    # a hoop's opening
SHOOT_AT = (270, 760)   # the play area, under the wheel
AGAIN_BUTTON = (160, 600)
CARD = (255, 244, 224)  # the restart card's cream
CARD_SPOT = (270, 420)


xdotool = window_game.xdotool


def grab_row(win):
    """The pixels of the watched row and the card spot, from one grab."""
    width = ROW_X1 - ROW_X0 + 1
    out = window_game.x_run(
        ["import", "-window", win, "-crop", f"{width}x1+{ROW_X0}+{ROW_Y}", "+repage", "txt:-"], text=True).stdout.splitlines()
    return [rgb(line) for line in out if not line.startswith("#")]


def grab_spot(win, spot):
    out = window_game.x_run(
        ["import", "-window", win, "-crop", f"1x1+{spot[0]}+{spot[1]}", "+repage", "txt:-"], text=True).stdout.splitlines()
    pixels = [rgb(line) for line in out if not line.startswith("#")]
    return pixels[0] if pixels else None


def rgb(line):
    inside = line.split("(", 1)[1].split(")", 1)[0]
    values = [float(v) for v in inside.split(",")[:3]]
    scale = 257.0 if max(values) > 255 else 1.0  # ImageMagick may report 16-bit channels
    return tuple(int(v / scale) for v in values)


def near(a, b, tolerance=28):
    return a is not None and all(abs(p - q) <= tolerance for p, q in zip(a, b))


def hoop_x(pixels):
    """The middle of the hoop's opening seen in the row, or None."""
    xs = [ROW_X0 + i for i, p in enumerate(pixels) if near(p, NAVY)]
    return (min(xs) + max(xs)) / 2.0 if xs else None


def state(dump):
    return json.load(open(dump)).get("minigame", {})


def main():
    os.makedirs(work, exist_ok=True)
    dump = os.path.join(work, "state.json")
    err = open(os.path.join(work, "err"), "w")
    game = subprocess.Popen([pet, "--scene", "7", "--data-dir", os.path.join(work, "data"),
                             "--host", "none", "--dump-state", dump], stderr=err)
    win = ""
    for _ in range(600):  # a busy machine may take a while to open it
        win = xdotool("search", "--name", "^Pet$").split("\n")[0]
        if win:
            break
        time.sleep(0.05)
    if not win:
        game.kill()
        err.close()
        print("no window appeared; the game said:\n" + open(os.path.join(work, "err")).read()[-2000:])
        return 1
    time.sleep(1.0)  # the first frames draw every picture once

    points, games, best = 0, 1, 0
    deadline = time.time() + 75
    next_shot = None
    while points < wanted and time.time() < deadline:
        if near(grab_spot(win, CARD_SPOT), CARD, 12):
            best = max(best, points)
            if games == 8:
                break
            games, points, next_shot = games + 1, 0, None
            xdotool("mousemove", "--window", win, *map(str, AGAIN_BUTTON), "click", "1")
            time.sleep(1.0)
            continue
        if next_shot is None:
            # A few looks, each giving the moment some hoop was (or will be) right above the
            # launcher; they agree but for each look's own lag, so their mean is steadier.
            phases = []
            for _ in range(6):
                started = time.time()
                x = hoop_x(grab_row(win))
                seen = (started + time.time()) / 2.0
                if x is not None:
                    phases.append((seen + (CENTRE_X - x) / HOOP_SPEED) % QUARTER)
                if len(phases) == 3:
                    break
            if not phases:
                continue
            # A circular mean, as the moments wrap every quarter turn.
            angles = [2 * math.pi * p / QUARTER for p in phases]
            mean = math.atan2(sum(math.sin(a) for a in angles), sum(math.cos(a) for a in angles))
            centred = (mean / (2 * math.pi)) * QUARTER
            now = time.time()
            shot = now - (now % QUARTER) + centred - FLIGHT - LAG
            while shot < now + 0.02:
                shot += QUARTER
            next_shot = shot
            if os.environ.get("PET_SHOOTER_TRACE"):
                print(f"{len(phases)} looks {[round(p, 3) for p in phases]}, shot in "
                      f"{shot - now:.3f} s", flush=True)
            continue
        wait = next_shot - time.time()
        if wait > 0:
            time.sleep(wait)
        xdotool("mousemove", "--window", win, *map(str, SHOOT_AT), "click", "1")
        # The ball lands within 0.6 s; look again once it has.
        time.sleep(0.7)
        next_shot = None
        if not near(grab_spot(win, CARD_SPOT), CARD, 12):
            points += 1
        if os.environ.get("PET_SHOOTER_TRACE"):
            print(f"game {games}: {points} point(s)", flush=True)
    best = max(best, points)
    time.sleep(0.3)
    window_game.close_window(win)
    game.wait(timeout=20)
    result = state(dump)
    print(f"{best} point(s) in the best of {games} game(s); the last game counted "
          f"{result.get('score')} ({result.get('state')}), best kept {result.get('record')}")
    counted = max(result.get("record", 0), result.get("score", 0))
    if best < wanted or counted < wanted:
        return 1
    return 0


sys.exit(main())
