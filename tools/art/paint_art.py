#!/usr/bin/env python3
"""Draws the sprites of the UI atlas "paint" (the painting screen's swatches) straight to PNG, anti-aliased by
supersampling, into assets/ui/atlas/paint/<sprite>.png:

- finish_0 ... finish_7: the frames of a swatch's finish, a white disc that settles from a small pop while a tick is
  cut out of it stroke by stroke. The swatch tints the disc with its colour, so the tick shows the card beneath.
  The last frame is the finished look.
- spark: the soft round dot of the particles that trail a finished swatch.
- highlight_*: the samples of the highlight styles in the highlight chooser, white patterns that the chooser lays
  on a tile of the style's colour: dots, diagonal stripes and checks as the picture draws them, and a plain tile.
- preview_*: the chooser's large preview of each style, the same pattern already laid on its sample's colour in a
  rounded tile, and a plain white rounded tile that the preview tints for the styles without a pattern.

Run it again after changing a drawing:

    tools/art/paint_art.py            # from the repository's root
"""
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "ui" / "atlas" / "paint"
SAMPLES = 4  # per axis


def write_png(path, size, alpha):
    """White pixels with the given alpha rows (0-1 floats), as 8-bit RGBA."""
    raw = bytearray()
    for row in alpha:
        raw.append(0)
        for a in row:
            raw += bytes((255, 255, 255, max(0, min(255, round(a * 255)))))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def write_rgba_png(path, size, pixels):
    """Rows of (r, g, b, a) pixels (0-255 ints), as 8-bit RGBA."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def render(size, inside, samples=SAMPLES):
    """Coverage of `inside(x, y)` (in 0-1 units, y down) over each pixel."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    hits += inside(x, y)
            row.append(hits / (samples * samples))
        rows.append(row)
    return rows


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / length))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


# The tick: a short stroke down to the right, then a long one up.
TICK = [(0.30, 0.52), (0.44, 0.66), (0.71, 0.38)]
TICK_WIDTH = 0.055


def tick_part(progress):
    """The drawn part of the tick for a progress of 0 to 1, as segments."""
    lengths = [math.dist(TICK[i], TICK[i + 1]) for i in range(len(TICK) - 1)]
    left = progress * sum(lengths)
    parts = []
    for i, length in enumerate(lengths):
        if left <= 0:
            break
        t = min(1, left / length)
        a, b = TICK[i], TICK[i + 1]
        parts.append((a, (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)))
        left -= length
    return parts


def finish_frame(index, count):
    # The disc pops from 0.86 to a touch over and settles at full size while the tick is cut.
    t = index / (count - 1)
    radius = 0.48 * (0.86 + 0.14 * math.sin(min(1, t * 1.6) * math.pi / 2) + 0.04 * math.sin(t * math.pi))
    radius = min(radius, 0.49)
    parts = tick_part(min(1, t * 1.25))

    def inside(x, y):
        if math.hypot(x - 0.5, y - 0.5) > radius:
            return False
        return not any(segment_distance(x, y, a, b) < TICK_WIDTH for a, b in parts)

    return inside


def spark(x, y):
    return math.hypot(x - 0.5, y - 0.5) < 0.45


def tiled(cells, shape):
    """A pattern of `cells` x `cells` repeats of `shape(u, v)`, each in its own cell's 0-1 units."""
    def inside(x, y):
        u, v = (x * cells) % 1, (y * cells) % 1
        return shape(u, v)
    return inside


# The styles the picture's highlight draws: dots, diagonal stripes, checks and an even tint.
HIGHLIGHTS = {
    "highlight_dots": tiled(4, lambda u, v: math.hypot(u - 0.5, v - 0.5) < 0.28),
    "highlight_stripes": lambda x, y: abs(((x + y) * 4) % 1 - 0.5) > 0.25,
    "highlight_checker": tiled(4, lambda u, v: (abs(u - 0.5) < 0.25) == (abs(v - 0.5) < 0.25)),
    "highlight_plain": lambda x, y: True,
}


def rounded_tile(radius):
    """A square with corners rounded by `radius` (in 0-1 units)."""
    def inside(x, y):
        dx = max(radius - x, 0, x - (1 - radius))
        dy = max(radius - y, 0, y - (1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return inside


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


# The preview's tiles: each sample's pattern on its sample's colour (the chooser lays the patterns in white at 70%).
# They are drawn at the size the chooser shows them on the 1080-wide screen, one texel a unit, so that the dots stay
# crisp; at that size fewer samples a pixel smooth the edges enough.
PREVIEW_SIZE = 672
PREVIEW_SAMPLES = 2
PREVIEW_RADIUS = 0.06
PATTERN_ALPHA = 0.7
PREVIEWS = {
    "preview_dots_muted": ("highlight_dots", "8E8896"),
    "preview_stripes_accent": ("highlight_stripes", "FF74A8"),
    "preview_checker_gold": ("highlight_checker", "FFC247"),
    "preview_dots_second": ("highlight_dots", "6C8CFF"),
    "preview_plain_muted": ("highlight_plain", "8E8896"),
    "preview_stripes_blue": ("highlight_stripes", "3295E1"),
    "preview_plain": (None, "FFFFFF"),
}


def preview(size, pattern, colour):
    tile = render(size, rounded_tile(PREVIEW_RADIUS), PREVIEW_SAMPLES)
    cover = render(size, HIGHLIGHTS[pattern], PREVIEW_SAMPLES) if pattern else [[0] * size for _ in range(size)]
    base = hex_colour(colour)
    rows = []
    for tile_row, cover_row in zip(tile, cover):
        row = []
        for a, c in zip(tile_row, cover_row):
            t = c * PATTERN_ALPHA
            rgb = tuple(round(b + (255 - b) * t) for b in base)
            row.append(rgb + (round(a * 255),))
        rows.append(row)
    return rows


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    count = 8
    for i in range(count):
        write_png(OUT / f"finish_{i}.png", 128, render(128, finish_frame(i, count)))
    write_png(OUT / "spark.png", 32, render(32, spark))
    for name, pattern in HIGHLIGHTS.items():
        write_png(OUT / f"{name}.png", 96, render(96, pattern))
    for name, (pattern, colour) in PREVIEWS.items():
        write_rgba_png(OUT / f"{name}.png", PREVIEW_SIZE, preview(PREVIEW_SIZE, pattern, colour))


if __name__ == "__main__":
    main()
