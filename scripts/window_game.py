"""What the window players share: X clients that survive a busy display, and the game started on a
scene with its window found.

Imported by the play-*-window.py scripts, which run under an X display of their own.
"""
import os
import subprocess
import time

# A loaded machine may take a while to open the first window.
WINDOW_WAIT_SECONDS = 30.0

# What xdotool and ImageMagick's import say when the server refused the connection.
_NO_DISPLAY = ("Can't open display", "unable to open X server")


def x_run(args, **kwargs):
    """Runs an X client as subprocess.run does (its output captured).

    An X server short of time resets a connection made just after another one closed, and the
    game polls and clicks through many short clients: one refused that way is tried again a
    moment later, so a click or a look is not lost.
    """
    for attempt in range(10):
        done = subprocess.run(args, capture_output=True, **kwargs)
        err = done.stderr if isinstance(done.stderr, str) else done.stderr.decode(errors="replace")
        if done.returncode == 0 or not any(words in err for words in _NO_DISPLAY):
            return done
        time.sleep(0.02 * (attempt + 1))
    return done


def xdotool(*args):
    return x_run(["xdotool", *map(str, args)], text=True).stdout.strip()


def close_window(win):
    """Asks the window to close, as a window manager's close button does (it tries again itself)."""
    closer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "x11-close-window.py")
    subprocess.run(["python3", closer, win])


def start(pet, work, scene):
    """Starts the game on the scene with a data folder and a state dump in work.

    Returns the process, the id of its window ("" when none appeared in time, or the game ended
    first) and the path of the dump it writes at exit; what it prints goes to work/err, and is
    shown here when no window appeared.
    """
    os.makedirs(work, exist_ok=True)
    dump = os.path.join(work, "state.json")
    err_path = os.path.join(work, "err")
    with open(err_path, "w") as err:
        game = subprocess.Popen([pet, "--scene", str(scene), "--data-dir",
                                 os.path.join(work, "data"), "--host", "none",
                                 "--dump-state", dump], stderr=err)
    win = ""
    deadline = time.monotonic() + WINDOW_WAIT_SECONDS
    while not win and time.monotonic() < deadline and game.poll() is None:
        win = xdotool("search", "--name", "^Pet$").split("\n")[0]
        if not win:
            time.sleep(0.05)
    if not win:
        ended = game.poll()
        print(f"the game {'left with ' + str(ended) if ended is not None else 'is still running'}"
              f"; it said:\n{open(err_path).read()}")
    return game, win, dump
