#!/usr/bin/env python3
"""Draws the storage puzzles' sprites as flat SVG in the palette of the look, and renders each to PNG beside it at
two texels a hundredth of a unit (the templates draw them at half scale), into assets/storage_game/<game>/art/.

- book_0 ... book_8: the books of the shelf puzzle. Each is taller than the one before and its colour walks along
  the palette, so the order shows at a glance, whichever way round the shelf is read.
- shelf: the plank the books stand on.
- jar_0 ... jar_11: the jars of the two shelves. The upper shelf's jars hold warm jams, the lower shelf's cool ones,
  and along each shelf the jars are fuller from left to right; the plank behind each shelf rises the same way, so
  only the ascending order fits the picture.
- jar_shelf: that plank.
- leaf_0 ... leaf_11: the leaves of the row, from a small spring green one to a large autumn red one, so that both
  the colour and the size walk along the row once it is in order.
- leaf_branch: the twig they hang from.
- cat_0 ... cat_8 and basket_0 ... basket_8: the cats, from a small kitten to a big tom, and their baskets, each
  just larger than its cat and lined in the colour of that cat's collar.
- berry_0 ... berry_4 and berry_slot_0 ... berry_slot_4: a berry of each of the five colours, and the round dimple of
  the tray that takes it, ringed in the same colour; berry_tray: the tray.
- piece_0 ... piece_18 and spot_0 ... spot_14: the cupboard's crockery (cups, jugs, a pot and a pan, three bowls, a
  kettle, a teapot, three tins, two ladles, a glass and two mugs) and the dashed outline of what belongs in each
  place, in its colour; cupboard_shelf and cupboard_floor: the boards.

Run it again after changing a drawing, with the content tool built:

    tools/art/storage_art.py [build/release/bin/veyrin-pack]
"""
import subprocess
import sys

from art_kit import ROOT, PAPER, CARD, INK, MUTED, LINE, svg, pack_tool

OUT = ROOT / "assets" / "storage_game"
TEXELS_PER_UNIT = 200

# Width and height of each book in world units; the templates use the same figures.
BOOKS = [(0.62, 1.30), (0.50, 1.45), (0.70, 1.60), (0.55, 1.75), (0.66, 1.90), (0.48, 2.05), (0.60, 2.20),
         (0.72, 2.35), (0.52, 2.50)]
# From the accent through gold and green to the second colour.
BOOK_COLOURS = ["#FF74A8", "#FF8E8A", "#FFA86B", "#FFC247", "#A6C368", "#4CC38A", "#5FB3C0", "#6C8CFF", "#8A7BE0"]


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


WARM = ["#FF74A8", "#FF8E8A", "#FFA86B", "#FFB85A", "#FFC247", "#FFD36E"]
COOL = ["#4CC38A", "#4FBFA6", "#5FB3C0", "#6C9CF0", "#6C8CFF", "#8A7BE0"]


def jar(index):
    W, H = 80, 160
    colour = (WARM + COOL)[index]
    fill = (index % 6 + 1) / 7
    glass_top, glass_bottom = 34, H - 6
    level = glass_bottom - (glass_bottom - glass_top - 8) * fill
    body = (f'<rect x="16" y="6" width="48" height="22" rx="6" fill="{MUTED}"/>'
            f'<rect x="12" y="24" width="56" height="10" rx="4" fill="{INK}" fill-opacity="0.35"/>'
            f'<rect x="6" y="{glass_top}" width="{W - 12}" height="{glass_bottom - glass_top}" rx="18" fill="{CARD}" '
            f'fill-opacity="0.85" stroke="{INK}" stroke-opacity="0.2" stroke-width="3"/>'
            f'<clipPath id="glass"><rect x="8" y="{glass_top + 2}" width="{W - 16}" height="{glass_bottom - glass_top - 4}"'
            f' rx="16"/></clipPath>'
            f'<rect x="8" y="{level:.0f}" width="{W - 16}" height="{glass_bottom - level:.0f}" fill="{colour}" '
            f'clip-path="url(#glass)"/>'
            f'<rect x="16" y="{glass_top + 10}" width="8" height="{glass_bottom - glass_top - 30}" rx="4" fill="{CARD}" '
            f'fill-opacity="0.7"/>')
    return svg(W, H, body)


def jar_shelf():
    W, H = 600, 60
    ticks = "".join(f'<rect x="{30 + i * 90}" y="{40 - 6 - i * 4}" width="40" height="{6 + i * 4}" rx="3" '
                    f'fill="{MUTED}" fill-opacity="0.35"/>' for i in range(6))
    body = (f'<rect x="0" y="40" width="{W}" height="20" rx="10" fill="{CARD}"/>'
            f'<rect x="0" y="52" width="{W}" height="8" rx="4" fill="{LINE}"/>' + ticks)
    return svg(W, H, body)


LEAF_COLOURS = ["#4CC38A", "#6CC77E", "#8CCB72", "#A6C368", "#C2C25E", "#DDC153", "#FFC247", "#FFAE48",
                "#FF9A4E", "#FF8A5C", "#FF7A78", "#FF74A8"]
# Height of each leaf in world units; every leaf is 0.56 wide.
LEAF_HEIGHTS = [1.0 + 0.05 * i for i in range(12)]


def leaf(index):
    W, H = 56, round(LEAF_HEIGHTS[index] * 100)
    colour = LEAF_COLOURS[index]
    cx, top, bottom = W / 2, 4, H - 16
    mid = (top + bottom) / 2
    body = (f'<rect x="{cx - 2}" y="{bottom - 4}" width="4" height="{H - bottom + 2}" rx="2" fill="{MUTED}"/>'
            f'<path d="M {cx} {top} C {W - 2} {mid - 12} {W - 4} {bottom - 18} {cx} {bottom} '
            f'C 4 {bottom - 18} 2 {mid - 12} {cx} {top} Z" fill="{colour}"/>'
            f'<path d="M {cx} {top + 10} L {cx} {bottom - 4}" stroke="{CARD}" stroke-opacity="0.6" stroke-width="3" '
            f'stroke-linecap="round"/>'
            + "".join(f'<path d="M {cx} {y:.0f} L {cx + dx} {y - 10:.0f}" stroke="{CARD}" stroke-opacity="0.45" '
                      f'stroke-width="2" stroke-linecap="round"/>'
                      for y, dx in [(mid - 10, 12), (mid - 10, -12), (mid + 14, 13), (mid + 14, -13)]))
    return svg(W, H, body)


def leaf_branch():
    W, H = 720, 40
    body = f'<rect x="0" y="12" width="{W}" height="16" rx="8" fill="{MUTED}"/>'
    return svg(W, H, body)


# Width and height of each cat's box in world units; each basket is 0.12 larger both ways.
CATS = [(0.90 + 0.09 * i, 0.75 + 0.08 * i) for i in range(9)]
CAT_FURS = ["#FFC247", "#8E8896", "#FFA86B", "#33303A", "#FFD36E", "#B8B0C0", "#FF8E8A", "#6E6878", "#FFB85A"]
CAT_COLLARS = ["#FF74A8", "#6C8CFF", "#4CC38A", "#FFC247", "#8A7BE0", "#FF8A5C", "#5FB3C0", "#A6C368", "#FF7A78"]


def cat(index):
    w, h = CATS[index]
    W, H = round(w * 100), round(h * 100)
    fur, collar = CAT_FURS[index], CAT_COLLARS[index]
    r = H * 0.28
    hx, hy = W - r - 4, r + 10
    body = (f'<path d="M {W * 0.16:.0f} {H * 0.7:.0f} C {-W * 0.04:.0f} {H * 0.5:.0f} 0 {H * 0.2:.0f} {W * 0.1:.0f} '
            f'{H * 0.12:.0f}" stroke="{fur}" stroke-width="{H * 0.1:.0f}" stroke-linecap="round" fill="none"/>'
            f'<ellipse cx="{W * 0.45:.0f}" cy="{H * 0.66:.0f}" rx="{W * 0.36:.0f}" ry="{H * 0.3:.0f}" fill="{fur}"/>'
            f'<path d="M {hx - r * 0.9:.0f} {hy - r * 0.3:.0f} L {hx - r * 0.75:.0f} {hy - r * 1.25:.0f} '
            f'L {hx - r * 0.15:.0f} {hy - r * 0.85:.0f} Z" fill="{fur}"/>'
            f'<path d="M {hx + r * 0.9:.0f} {hy - r * 0.3:.0f} L {hx + r * 0.75:.0f} {hy - r * 1.25:.0f} '
            f'L {hx + r * 0.15:.0f} {hy - r * 0.85:.0f} Z" fill="{fur}"/>'
            f'<circle cx="{hx:.0f}" cy="{hy:.0f}" r="{r:.0f}" fill="{fur}"/>'
            f'<rect x="{hx - r * 0.8:.0f}" y="{hy + r * 0.75:.0f}" width="{r * 1.6:.0f}" height="{max(6, r * 0.3):.0f}" '
            f'rx="4" fill="{collar}"/>'
            f'<circle cx="{hx - r * 0.38:.0f}" cy="{hy - r * 0.05:.0f}" r="{max(3, r * 0.12):.0f}" fill="{CARD}"/>'
            f'<circle cx="{hx + r * 0.38:.0f}" cy="{hy - r * 0.05:.0f}" r="{max(3, r * 0.12):.0f}" fill="{CARD}"/>'
            f'<circle cx="{hx - r * 0.38:.0f}" cy="{hy - r * 0.05:.0f}" r="{max(2, r * 0.07):.0f}" fill="{INK}"/>'
            f'<circle cx="{hx + r * 0.38:.0f}" cy="{hy - r * 0.05:.0f}" r="{max(2, r * 0.07):.0f}" fill="{INK}"/>'
            f'<circle cx="{hx:.0f}" cy="{hy + r * 0.3:.0f}" r="{max(2, r * 0.08):.0f}" fill="#FF74A8"/>')
    return svg(W, H, body)


def basket(index):
    w, h = CATS[index]
    W, H = round((w + 0.12) * 100), round((h + 0.12) * 100)
    collar = CAT_COLLARS[index]
    body = (f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" rx="20" fill="{CARD}" stroke="{LINE}" '
            f'stroke-width="6"/>'
            f'<rect x="12" y="{H * 0.3:.0f}" width="{W - 24}" height="{H * 0.6:.0f}" rx="16" fill="{collar}" '
            f'fill-opacity="0.55"/>'
            f'<rect x="3" y="{H * 0.62:.0f}" width="{W - 6}" height="{H * 0.38 - 3:.0f}" rx="18" fill="{MUTED}" '
            f'fill-opacity="0.25"/>')
    return svg(W, H, body)


BERRY_COLOURS = ["#FFC247", "#FF7A78", "#FF74A8", "#8A7BE0", "#6C8CFF"]


def berry(colour):
    W = H = 56
    body = (f'<circle cx="28" cy="31" r="23" fill="{BERRY_COLOURS[colour]}"/>'
            f'<circle cx="20" cy="24" r="6" fill="{CARD}" fill-opacity="0.55"/>'
            f'<path d="M 28 10 C 34 2 44 4 46 8 C 40 12 34 12 28 10 Z" fill="#4CC38A"/>'
            f'<rect x="26" y="4" width="4" height="10" rx="2" fill="{MUTED}"/>')
    return svg(W, H, body)


def berry_slot(colour):
    W = H = 68
    body = (f'<circle cx="34" cy="34" r="30" fill="{PAPER}"/>'
            f'<circle cx="34" cy="34" r="28" fill="none" stroke="{BERRY_COLOURS[colour]}" stroke-width="5" '
            f'stroke-dasharray="10 6"/>'
            f'<circle cx="34" cy="34" r="9" fill="{BERRY_COLOURS[colour]}" fill-opacity="0.45"/>')
    return svg(W, H, body)


def berry_tray():
    W, H = 560, 380
    body = (f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="40" fill="{CARD}" stroke="{LINE}" '
            f'stroke-width="8"/>')
    return svg(W, H, body)


# Kind, width and height in world units, and colour of each cupboard piece; the template uses the same sizes.
PIECES = [("cup", 0.7, 0.7, "#FF74A8"), ("jug", 0.6, 0.9, "#FFC247"), ("jug", 0.6, 1.2, "#FFA86B"),
          ("cup", 0.7, 0.7, "#FF74A8"), ("pot", 1.4, 1.0, "#6C8CFF"), ("pan", 1.2, 0.5, "#8A7BE0"),
          ("bowl", 1.2, 0.89, "#4CC38A"), ("bowl", 1.2, 0.89, "#4CC38A"), ("bowl", 1.2, 0.89, "#4CC38A"),
          ("kettle", 1.0, 1.0, "#5FB3C0"), ("teapot", 1.0, 0.8, "#FF8E8A"), ("tin", 0.9, 0.74, "#A6C368"),
          ("tin", 0.9, 0.88, "#C2C25E"), ("tin", 0.9, 1.32, "#8CCB72"), ("ladle", 0.3, 1.6, "#8E8896"),
          ("ladle", 0.3, 1.6, "#8E8896"), ("glass", 0.5, 0.9, "#6C9CF0"), ("mug", 0.75, 0.75, "#FFD36E"),
          ("mug", 0.75, 0.75, "#FFD36E")]
# The piece whose outline each place shows (for the stacks, the whole stack of three).
SPOTS = [0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 14, 15, 16, 17, 18]


def piece(index):
    kind, w, h, colour = PIECES[index]
    W, H = round(w * 100), round(h * 100)
    shade = f'fill="{INK}" fill-opacity="0.12"'
    if kind in ("cup", "mug"):
        body = (f'<path d="M {W * 0.72:.0f} {H * 0.3:.0f} h 8 a {H * 0.2:.0f} {H * 0.2:.0f} 0 0 1 0 {H * 0.4:.0f} h -8" '
                f'fill="none" stroke="{colour}" stroke-width="8"/>'
                f'<rect x="4" y="{H * 0.12:.0f}" width="{W * 0.72:.0f}" height="{H * 0.84:.0f}" rx="12" fill="{colour}"/>'
                f'<rect x="4" y="{H * 0.12:.0f}" width="{W * 0.72:.0f}" height="10" rx="5" {shade}/>')
    elif kind == "jug":
        body = (f'<path d="M 8 {H * 0.2:.0f} L {W * 0.3:.0f} 4 L {W - 8} 4 L {W - 8} {H - 4} L 8 {H - 4} Z" '
                f'fill="{colour}" stroke-linejoin="round"/>'
                f'<rect x="{W * 0.4:.0f}" y="{H * 0.3:.0f}" width="{W * 0.4:.0f}" height="{H * 0.5:.0f}" rx="8" '
                f'fill="{CARD}" fill-opacity="0.5"/>')
    elif kind == "pot":
        body = (f'<rect x="0" y="{H * 0.18:.0f}" width="{W}" height="12" rx="6" fill="{MUTED}"/>'
                f'<rect x="10" y="{H * 0.26:.0f}" width="{W - 20}" height="{H * 0.7:.0f}" rx="16" fill="{colour}"/>'
                f'<rect x="{W / 2 - 14:.0f}" y="{H * 0.04:.0f}" width="28" height="14" rx="7" fill="{MUTED}"/>')
    elif kind == "pan":
        body = (f'<rect x="0" y="{H * 0.35:.0f}" width="{W * 0.35:.0f}" height="10" rx="5" fill="{MUTED}"/>'
                f'<rect x="{W * 0.3:.0f}" y="6" width="{W * 0.7 - 4:.0f}" height="{H - 12}" rx="14" fill="{colour}"/>')
    elif kind == "bowl":
        body = (f'<path d="M 4 {H * 0.3:.0f} L {W - 4} {H * 0.3:.0f} C {W - 8} {H * 0.9:.0f} {W * 0.7:.0f} {H - 4} '
                f'{W / 2:.0f} {H - 4} C {W * 0.3:.0f} {H - 4} 8 {H * 0.9:.0f} 4 {H * 0.3:.0f} Z" fill="{colour}"/>'
                f'<rect x="4" y="{H * 0.26:.0f}" width="{W - 8}" height="10" rx="5" fill="{CARD}" fill-opacity="0.6"/>')
    elif kind in ("kettle", "teapot"):
        body = (f'<path d="M {W * 0.82:.0f} {H * 0.45:.0f} L {W - 2} {H * 0.25:.0f}" stroke="{colour}" '
                f'stroke-width="10" stroke-linecap="round"/>'
                f'<ellipse cx="{W * 0.45:.0f}" cy="{H * 0.6:.0f}" rx="{W * 0.4:.0f}" ry="{H * 0.36:.0f}" fill="{colour}"/>'
                f'<rect x="{W * 0.3:.0f}" y="{H * 0.08:.0f}" width="{W * 0.3:.0f}" height="{H * 0.14:.0f}" rx="6" '
                f'fill="{MUTED}"/>')
    elif kind == "tin":
        body = (f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="10" fill="{colour}"/>'
                f'<rect x="4" y="4" width="{W - 8}" height="12" rx="6" {shade}/>'
                f'<rect x="14" y="{H * 0.35:.0f}" width="{W - 28}" height="{H * 0.3:.0f}" rx="6" fill="{PAPER}"/>')
    elif kind == "ladle":
        body = (f'<rect x="{W / 2 - 5:.0f}" y="4" width="10" height="{H * 0.75:.0f}" rx="5" fill="{colour}"/>'
                f'<ellipse cx="{W / 2:.0f}" cy="{H * 0.86:.0f}" rx="{W / 2 - 2:.0f}" ry="{H * 0.12:.0f}" fill="{colour}"/>')
    else:  # glass
        body = (f'<path d="M 4 4 L {W - 4} 4 L {W - 10} {H - 4} L 10 {H - 4} Z" fill="{colour}" fill-opacity="0.75"/>'
                f'<rect x="12" y="{H * 0.5:.0f}" width="{W - 24}" height="{H * 0.4:.0f}" fill="{CARD}" fill-opacity="0.5"/>')
    return svg(W, H, body)


def spot(place):
    kind, w, h, colour = PIECES[SPOTS[place]]
    if place in (6, 9):
        h = {6: 0.89 * 3, 9: 0.74 + 0.88 + 1.32}[place]
    W, H = round(w * 100) + 12, round(h * 100) + 12
    body = (f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="14" fill="{colour}" fill-opacity="0.14" '
            f'stroke="{colour}" stroke-width="5" stroke-dasharray="12 8"/>')
    if place in (6, 9):
        body += "".join(f'<rect x="10" y="{H * k / 3:.0f}" width="{W - 20}" height="3" fill="{colour}" '
                        f'fill-opacity="0.5"/>' for k in (1, 2))
    return svg(W, H, body)


def cupboard_board(width):
    W, H = round(width * 100), 24
    body = (f'<rect x="0" y="0" width="{W}" height="{H}" rx="10" fill="{CARD}"/>'
            f'<rect x="0" y="{H - 8}" width="{W}" height="8" rx="4" fill="{LINE}"/>')
    return svg(W, H, body)


def drawings():
    for i in range(len(BOOKS)):
        yield "book", f"book_{i}", book(i)
    yield "book", "shelf", shelf()
    for i in range(12):
        yield "jar", f"jar_{i}", jar(i)
    yield "jar", "jar_shelf", jar_shelf()
    for i in range(12):
        yield "leaf", f"leaf_{i}", leaf(i)
    yield "leaf", "leaf_branch", leaf_branch()
    for i in range(9):
        yield "cat", f"cat_{i}", cat(i)
        yield "cat", f"basket_{i}", basket(i)
    for colour in range(5):
        yield "fruit", f"berry_{colour}", berry(colour)
        yield "fruit", f"berry_slot_{colour}", berry_slot(colour)
    yield "fruit", "berry_tray", berry_tray()
    for i in range(len(PIECES)):
        yield "cupboard", f"piece_{i}", piece(i)
    for i in range(len(SPOTS)):
        yield "cupboard", f"spot_{i}", spot(i)
    yield "cupboard", "cupboard_shelf", cupboard_board(8.4)


def main():
    pack = pack_tool(sys.argv)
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
