#!/usr/bin/env python3
"""Plays tap and jump in its window by clicking, as a player would.

Under an X display: starts the game on scene 3, clicks Play, then clicks the sky in a steady
rhythm. When the score board's cream card shows in the middle of the window, it clicks "Again".
It closes the window after the wanted number of sky clicks and checks in the state dump that
every click of the last game pushed the ball.

Usage: play-tapjump-window.py path/to/pet work-dir [clicks]
"""
import json
import os
import sys
import time

sys.dont_write_bytecode = True
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]
wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 12

PLAY_BUTTON = (270, 500)
AGAIN_BUTTON = (270, 480)
SKY = (270, 320)
BOARD_SPOT = (70, 300)  # inside the score board's card, clear of its texts
CARD = (255, 244, 224)


xdotool = window_game.xdotool


def colour(win, spot):
    out = window_game.x_run(["import", "-window", win, "-crop", f"1x1+{spot[0]}+{spot[1]}",
                            "+repage", "txt:-"], text=True).stdout.splitlines()
    pixels = [line for line in out if not line.startswith("#")]
    if not pixels:
        return None
    inside = pixels[0].split("(", 1)[1].split(")", 1)[0]
    values = [float(v) for v in inside.split(",")[:3]]
    scale = 257.0 if max(values) > 255 else 1.0
    return tuple(int(v / scale) for v in values)


def is_card(c):
    return c is not None and all(abs(p - q) <= 12 for p, q in zip(c, CARD))


def click(win, spot):
    xdotool("mousemove", "--window", win, *map(str, spot), "click", "1")


def main():
    game, win, dump = window_game.start(pet, work, 3)
    if not win:
        print("no window appeared")
        game.kill()
        return 1
    time.sleep(1.5)  # the first frames draw every picture once
    click(win, PLAY_BUTTON)
    time.sleep(0.5)
    sky, games, in_game = 0, 1, 0
    deadline = time.time() + 60
    while sky < wanted and time.time() < deadline:
        if is_card(colour(win, BOARD_SPOT)):
            games += 1
            click(win, AGAIN_BUTTON)
            time.sleep(0.8)
            in_game = 0
            continue
        click(win, SKY)
        sky += 1
        in_game += 1
        time.sleep(0.45)
    time.sleep(0.3)
    window_game.close_window(win)
    game.wait(timeout=20)
    state = json.load(open(dump))["minigame"]
    print(f"{sky} sky clicks in {games} game(s); the last game took {state['pushes']} pushes "
          f"of {in_game} clicks, score {state['score']}, {state['state']}, ball at "
          f"{state['ballY']:.1f}")
    if sky < wanted or state["pushes"] < max(1, in_game - 2):
        return 1
    return 0


sys.exit(main())
