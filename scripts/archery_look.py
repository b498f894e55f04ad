"""Finds the archery target's bull's-eye in a window grab: the centre of its yellow pixels below
the display's top bar. Returns window pixels (top-left origin), or None."""
import window_game

BULL = (255, 211, 92)  # the bull's-eye yellow


def bull_centre(win, width, height, top=130):
    out = window_game.x_run(["import", "-window", win, "-crop", f"{width}x{height - top}+0+{top}",
                            "+repage", "-depth", "8", "rgb:-"]).stdout
    xs, ys = [], []
    for i in range(0, len(out) - 2, 3):
        r, g, b = out[i], out[i + 1], out[i + 2]
        if abs(r - BULL[0]) < 14 and abs(g - BULL[1]) < 14 and abs(b - BULL[2]) < 14:
            p = i // 3
            xs.append(p % width)
            ys.append(p // width + top)
    if len(xs) < 20:
        return None
    return (sum(xs) / len(xs), sum(ys) / len(ys))
