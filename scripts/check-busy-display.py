#!/usr/bin/env python3
"""A busy X display that resets the game's first connections still gets its window.

An X server short of time resets a connection made just after another one closed, and SDL opens,
closes and opens again while it starts. This check puts a small relay between the game and a
virtual X display: the relay resets the first few connections, then passes everything through.
The game must open its window all the same (it tries again a moment later), run its frames and
leave with exit code 0, without a word about a missing display.

Usage: check-busy-display.py path/to/pet [resets]
"""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading

SOCKET_DIR = "/tmp/.X11-unix"


def start_xvfb():
    """Starts Xvfb on a display number it picks itself; returns the process and the number."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                             "-screen", "0", "600x1000x24"], pass_fds=(write_end,),
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, number


def free_display_number():
    """A display number with neither a lock file nor a socket, reserved with a lock file."""
    for n in range(600, 1000):
        lock = f"/tmp/.X{n}-lock"
        if os.path.exists(os.path.join(SOCKET_DIR, f"X{n}")):
            continue
        try:
            fd = os.open(lock, os.O_CREAT | os.O_EXCL | os.O_WRONLY)
        except FileExistsError:
            continue
        os.write(fd, f"{os.getpid():10d}\n".encode())
        os.close(fd)
        return n, lock
    sys.exit("no free display number")


def pump(src, dst):
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            dst.sendall(data)
    except OSError:
        pass
    for s in (src, dst):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


class ResettingRelay:
    def __init__(self, path, target, resets):
        self.target, self.resets, self.reset_done, self.passed = target, resets, 0, 0
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(16)
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                client, _ = self.server.accept()
            except OSError:
                return
            if self.reset_done < self.resets:
                self.reset_done += 1
                # Closed at once with a reset, as a busy X server does.
                client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
                client.close()
                continue
            self.passed += 1
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(self.target)
            threading.Thread(target=pump, args=(client, upstream), daemon=True).start()
            threading.Thread(target=pump, args=(upstream, client), daemon=True).start()


def main():
    pet = sys.argv[1]
    resets = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    xvfb, real = start_xvfb()
    number, lock = free_display_number()
    path = os.path.join(SOCKET_DIR, f"X{number}")
    work = tempfile.mkdtemp()
    try:
        relay = ResettingRelay(path, os.path.join(SOCKET_DIR, f"X{real}"), resets)
        env = dict(os.environ, DISPLAY=f":{number}")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("XAUTHORITY", None)
        env.pop("WAYLAND_DISPLAY", None)
        game = subprocess.run([pet, "--scene", "1", "--frames", "30", "--host", "none",
                               "--data-dir", os.path.join(work, "data")],
                              env=env, capture_output=True, text=True, timeout=90)
        print(f"the relay reset {relay.reset_done} connections and passed {relay.passed}; "
              f"the game left with {game.returncode}")
        if game.returncode != 0 or "no display" in game.stderr:
            print(game.stderr)
            return 1
        if relay.reset_done < resets or relay.passed == 0:
            print("the game's connections did not all pass through the relay")
            return 1
        return 0
    finally:
        for f in (path, lock):
            try:
                os.unlink(f)
            except FileNotFoundError:
                pass
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


sys.exit(main())
