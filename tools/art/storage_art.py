#!/usr/bin/env python3
"""Draws the storage puzzles' sprites as flat SVG in the palette of the look, and renders each to PNG beside it at
two texels a hundredth of a unit (the templates draw them at half scale), into assets/storage_game/<game>/art/.

- book_0 ... book_8: the books of the shelf puzzle. Each is taller than the one before and its colour walks along
  the palette, so the order shows at a glance, whichever way round the shelf is read.
- shelf: the plank the books stand on.

Run it again after changing a drawing, with the content tool built:

    tools/art/storage_art.py [build/release/bin/veyrin-pack]
"""
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "storage_game"
TEXELS_PER_UNIT = 200

INK = "#33303A"
PAPER = "#FBF8F4"
CARD = "#FFFFFF"
LINE = "#ECE7E1"
MUTED = "#8E8896"

# Width and height of each book in world units; the templates use the same figures.
BOOKS = [(0.62, 1.30), (0.50, 1.45), (0.70, 1.60), (0.55, 1.75), (0.66, 1.90), (0.48, 2.05), (0.60, 2.20),
         (0.72, 2.35), (0.52, 2.50)]
# From the accent through gold and green to the second colour.
BOOK_COLOURS = ["#FF74A8", "#FF8E8A", "#FFA86B", "#FFC247", "#A6C368", "#4CC38A", "#5FB3C0", "#6C8CFF", "#8A7BE0"]


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>\n')


def book(index):
    w, h = BOOKS[index]
    W, H = round(w * 100), round(h * 100)
    colour = BOOK_COLOURS[index]
    band = 10
    label_w = W - 20
    body = (f'<rect x="2" y="2" width="{W - 4}" height="{H - 4}" rx="8" fill="{colour}" stroke="{INK}" '
            f'stroke-opacity="0.25" stroke-width="3"/>'
            f'<rect x="2" y="{14}" width="{W - 4}" height="{band}" fill="{CARD}" fill-opacity="0.55"/>'
            f'<rect x="2" y="{H - 14 - band}" width="{W - 4}" height="{band}" fill="{CARD}" fill-opacity="0.55"/>'
            f'<rect x="10" y="{H * 0.32:.0f}" width="{label_w}" height="{H * 0.22:.0f}" rx="6" fill="{PAPER}"/>'
            f'<rect x="{W / 2 - 2:.0f}" y="{H * 0.36:.0f}" width="4" height="{H * 0.14:.0f}" rx="2" fill="{MUTED}"/>')
    return svg(W, H, body)


def shelf():
    W, H = 600, 40
    body = (f'<rect x="0" y="0" width="{W}" height="{H}" rx="12" fill="{CARD}"/>'
            f'<rect x="0" y="{H - 14}" width="{W}" height="14" rx="7" fill="{LINE}"/>'
            f'<rect x="0" y="0" width="{W}" height="6" fill="{MUTED}" fill-opacity="0.35"/>')
    return svg(W, H, body)


def drawings():
    for i in range(len(BOOKS)):
        yield "book", f"book_{i}", book(i)
    yield "book", "shelf", shelf()


def main():
    pack = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "release" / "bin" / "veyrin-pack"
    for game, name, text in drawings():
        folder = OUT / game / "art"
        folder.mkdir(parents=True, exist_ok=True)
        source = folder / f"{name}.svg"
        source.write_text(text)
        width = round(float(text.split('width="')[1].split('"')[0]) * TEXELS_PER_UNIT / 100)
        height = round(float(text.split('height="')[1].split('"')[0]) * TEXELS_PER_UNIT / 100)
        subprocess.run([str(pack), "image", str(source), str(folder / f"{name}.png"), "--width", str(width),
                        "--height", str(height)], check=True)


if __name__ == "__main__":
    main()
