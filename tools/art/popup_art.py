#!/usr/bin/env python3
"""Draws the sprites of the pop-up atlas "popups" as white shapes that the layouts tint: the rating prompt's full
star and its outlined empty star, and the soft fade that a list casts under a screen's header as it scrolls, into
assets/ui/atlas/popups/<sprite>.png; and the event-switch guide's mask
texture, into assets/ui/guide/event_switch_mask.png.

    tools/art/popup_art.py            # from the repository's root
"""
import math
import pathlib

from paint_art import render, write_png

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "ui" / "atlas" / "popups"
SIZE = 128


def star_corners(outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180 / points)
        corners.append((0.5 + r * math.cos(a), 0.53 + r * math.sin(a)))
    return corners


def inside_polygon(x, y, corners):
    hit = False
    for i, (ax, ay) in enumerate(corners):
        bx, by = corners[i - 1]
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            hit = not hit
    return hit


FULL = star_corners(0.47, 0.21)
HOLE = star_corners(0.33, 0.14)


def full_star(x, y):
    return inside_polygon(x, y, FULL)


def empty_star(x, y):
    return inside_polygon(x, y, FULL) and not inside_polygon(x, y, HOLE)


def rounded_hole(x, y, half=0.42, radius=0.16):
    """A rounded square with soft room around it: the hole the event-switch guide cuts over its target."""
    dx = max(abs(x - 0.5) - (half - radius), 0)
    dy = max(abs(y - 0.5) - (half - radius), 0)
    return dx * dx + dy * dy < radius * radius


def fade_down(size):
    """Rows from opaque at the top to clear at the bottom, easing out, so that a tinted strip reads as a shadow."""
    return [[(1 - (py + 0.5) / size) ** 2] * size for py in range(size)]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_png(OUT / "fade_down.png", 32, fade_down(32))
    write_png(OUT / "star.png", SIZE, render(SIZE, full_star))
    write_png(OUT / "star_empty.png", SIZE, render(SIZE, empty_star))
    guide = ROOT / "assets" / "ui" / "guide"
    guide.mkdir(parents=True, exist_ok=True)
    write_png(guide / "event_switch_mask.png", SIZE, render(SIZE, rounded_hole))


if __name__ == "__main__":
    main()
