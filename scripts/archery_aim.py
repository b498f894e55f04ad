"""Aiming for the archery game (scene 6), as a player who knows the bow: where to put the finger
so that the arrow's head meets the target's face in the bull's-eye.

The world is seen side-on by the resting camera at (0, 0, -9.32) with a 60-degree view, on a
960x540 landscape screen; the bow stands at (-6, -1.5). A full draw is the finger 3 units from
the bow and sends the arrow at 25 units a second; gravity pulls at 9.81.
"""
import math

BOW = (-6.0, -1.5)
CAMERA_DEPTH = 9.32
SCREEN = (960, 540)
WANTED = -0.095  # the middle of the bull's-eye band, above the target's centre


def pixels_per_unit(height=SCREEN[1]):
    return height / (2 * CAMERA_DEPTH * math.tan(math.radians(30)))


def to_screen(world, size=SCREEN):
    """A point of the arrows' plane to window pixels (top-left origin) of a window of `size`."""
    k = pixels_per_unit(size[1])
    return (size[0] / 2 + world[0] * k, size[1] / 2 - world[1] * k)


def to_world(pixel, size=SCREEN):
    k = pixels_per_unit(size[1])
    return ((pixel[0] - size[0] / 2) / k, (size[1] / 2 - pixel[1]) / k)


def hit_height(target, length, degrees):
    a = math.radians(degrees)
    dx, dy = math.cos(a), math.sin(a)
    px, py = BOW[0] + dx * (0.7 - length), BOW[1] + dy * (0.7 - length)
    vx, vy = dx * length * 25, dy * length * 25
    face = target[0] - 0.35
    for _ in range(400):
        vy -= 9.81 * 0.02
        px, py = px + vx * 0.02, py + vy * 0.02
        n = math.hypot(vx, vy)
        hx, hy = px + vx / n * 0.8, py + vy / n * 0.8
        if hx >= face:
            return hy - target[1]
        if hy < -4.6:
            break
    return 100.0


def finger_for(target, wanted=WANTED):
    """The finger's place (world) for a shot into the bull's-eye of a target centred at `target`."""
    best = (1e9, 1.0, 0.0)
    length = 0.6
    while length <= 1.0001:
        degrees = -30.0
        while degrees <= 70.0:
            miss = abs(hit_height(target, length, degrees) - wanted) + 0.0005 * abs(degrees)
            if miss < best[0]:
                best = (miss, length, degrees)
            degrees += 0.2
        length += 0.05
    _, length, degrees = best
    a = math.radians(degrees)
    return (BOW[0] - math.cos(a) * length * 3, BOW[1] - math.sin(a) * length * 3)


if __name__ == "__main__":
    import sys
    x, y = float(sys.argv[1]), float(sys.argv[2])
    f = finger_for((x, y))
    print("finger", f, "screen", to_screen(f))
