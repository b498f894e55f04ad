#!/usr/bin/env python3
"""Plays the snake in its window as a player would, by looking and steering.

Under an X display: starts the game on scene 8, then, at every step of the snake, grabs the
field, finds the head, the tail's segments and the apple by their colours, works out a way to
the apple around the tail and the fences, and turns the snake, by turns with the arrow keys and
with the arrow buttons under the field. It stops after the wanted number of apples, closes the
window and checks in the state dump that the game counted them and paid their coins.

Usage: play-snake-window.py path/to/pet work-dir [apples]
"""
import collections
import json
import os
import sys
import time

sys.dont_write_bytecode = True
import window_game  # noqa: E402

pet, work = sys.argv[1], sys.argv[2]
wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 3

# The field in the 540x960 picture: 15 x 13 cells of 32 pixels from (30, 176).
LEFT, TOP, CELL, COLUMNS, ROWS = 30, 176, 32, 15, 13
HEAD_FACE = (132, 202, 195)  # the light teal of the head's face
SEGMENT = (255, 211, 92)     # the yellow spot of a tail segment
APPLE = (232, 87, 74)
BUTTONS = {"up": (270, 680), "down": (270, 890), "left": (130, 785), "right": (410, 785)}
KEYS = {"up": "Up", "down": "Down", "left": "Left", "right": "Right"}
STEPS = {"right": (1, 0), "left": (-1, 0), "up": (0, -1), "down": (0, 1)}  # rows go down


xdotool = window_game.xdotool


def grab(win):
    out = window_game.x_run(["import", "-window", win, "-crop", f"{COLUMNS * CELL}x{ROWS * CELL}"
                            f"+{LEFT}+{TOP}", "-depth", "8", "rgb:-"]).stdout
    return out if len(out) == COLUMNS * CELL * ROWS * CELL * 3 else None


def near(pixel, colour, tolerance=18):
    return all(abs(p - c) <= tolerance for p, c in zip(pixel, colour))


def look(img):
    """The head's cell, the segments' cells and the apple's cell (None when not seen)."""
    width = COLUMNS * CELL
    found = {"head": [], "apple": []}
    segments = set()
    for y in range(1, ROWS * CELL, 3):
        for x in range(1, width, 3):
            i = 3 * (y * width + x)
            pixel = img[i:i + 3]
            if near(pixel, HEAD_FACE):
                found["head"].append((x, y))
            elif near(pixel, APPLE, 24):
                found["apple"].append((x, y))
            elif near(pixel, SEGMENT, 24):
                segments.add((x // CELL, y // CELL))

    def centre(points):
        if len(points) < 4:
            return None
        cx = sum(p[0] for p in points) / len(points)
        cy = sum(p[1] for p in points) / len(points)
        return (int(cx // CELL), int(cy // CELL))
    return centre(found["head"]), segments, centre(found["apple"])


def way(head, segments, apple):
    """The first step of a shortest way from the head to the apple, or any safe step."""
    def free(c):
        return 0 <= c[0] < COLUMNS and 0 <= c[1] < ROWS and c not in segments
    queue, seen, first_safe = collections.deque(), {head}, None
    for name, (dx, dy) in STEPS.items():
        nxt = (head[0] + dx, head[1] + dy)
        if free(nxt):
            first_safe = first_safe or name
            seen.add(nxt)
            queue.append((nxt, name))
    while apple and queue:
        cell, first = queue.popleft()
        if cell == apple:
            return first
        for dx, dy in STEPS.values():
            nxt = (cell[0] + dx, cell[1] + dy)
            if free(nxt) and nxt not in seen:
                seen.add(nxt)
                queue.append((nxt, first))
    return first_safe


def main():
    game, win, dump = window_game.start(pet, work, 8)
    if not win:
        print("no window appeared")
        game.kill()
        return 1

    heading, last_head, apples_seen, presses = "right", None, 0, {"key": 0, "button": 0}
    unseen_since = None
    deadline = time.time() + 90
    while apples_seen < wanted and time.time() < deadline:
        img = grab(win)
        if img is None:
            continue
        head, segments, apple = look(img)
        if head is None:
            # Lost (the restart panel covers the field), or between two pictures.
            unseen_since = unseen_since or time.time()
            if time.time() - unseen_since > 1.5:
                print("the snake was lost")
                break
            continue
        unseen_since = None
        # Every apple eaten is a segment more (one step after the eating).
        apples_seen = max(apples_seen, len(segments))
        if head == last_head:
            continue
        if last_head:
            moved = (head[0] - last_head[0], head[1] - last_head[1])
            heading = next((n for n, d in STEPS.items() if d == moved), heading)
        last_head = head
        step = way(head, segments, apple)
        if step and step != heading:
            # By turns: the arrow key, then the button under the field.
            if presses["key"] <= presses["button"]:
                xdotool("key", "--window", win, KEYS[step])
                presses["key"] += 1
            else:
                xdotool("mousemove", "--window", win, *map(str, BUTTONS[step]), "click", "1")
                presses["button"] += 1
    time.sleep(0.5)
    window_game.close_window(win)
    game.wait(timeout=20)
    state = json.load(open(dump))["minigame"]
    print(f"{presses['key']} arrow keys and {presses['button']} button clicks; the game counted "
          f"{state['score']} apples ({state['state']}) and paid {state['coins']} coins")
    if state["score"] < wanted or state["coins"] < wanted or presses["button"] == 0:
        return 1
    return 0


sys.exit(main())
