"""What the window players share: xdotool, and the game started on a scene with its window found.

Imported by the play-*-window.py scripts, which run under an X display of their own.
"""
import os
import subprocess
import time

# A loaded machine may take a while to open the first window.
WINDOW_WAIT_SECONDS = 30.0


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def start(pet, work, scene):
    """Starts the game on the scene with a data folder and a state dump in work.

    Returns the process, the id of its window ("" when none appeared in time, or the game ended
    first) and the path of the dump it writes at exit; what it prints goes to work/err.
    """
    os.makedirs(work, exist_ok=True)
    dump = os.path.join(work, "state.json")
    with open(os.path.join(work, "err"), "w") as err:
        game = subprocess.Popen([pet, "--scene", str(scene), "--data-dir",
                                 os.path.join(work, "data"), "--host", "none",
                                 "--dump-state", dump], stderr=err)
    win = ""
    deadline = time.monotonic() + WINDOW_WAIT_SECONDS
    while not win and time.monotonic() < deadline and game.poll() is None:
        win = xdotool("search", "--name", "^Pet$").split("\n")[0]
        if not win:
            time.sleep(0.05)
    return game, win, dump
