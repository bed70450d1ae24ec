#!/usr/bin/env python3
"""Draws seeded patterns as flat-colour SVG: mandalas, mosaics and stained glass.

Usage: patterns.py KIND SEED OUT.svg, with KIND one of mandala, mosaic, glass, cathedral.
The same kind and seed always give the same file.
"""
import math
import random
import sys

SIZE = 1024
INK = "#33303A"
LINE = 2.5

# Palettes of five to seven colours that sit well together, from light to deep.
PALETTES = [
    ["#FFF1E6", "#FDE2E4", "#FAD2E1", "#E2ECE9", "#BEE1E6", "#CDDAFD", "#9DB4E8"],
    ["#FFF3B0", "#FFE066", "#F4A261", "#E76F51", "#2A9D8F", "#8AB17D", "#264653"],
    ["#F1FAEE", "#A8DADC", "#7FC8D6", "#457B9D", "#F4A7B9", "#E63962", "#1D3557"],
    ["#FEFAE0", "#FAEDCD", "#E9EDC9", "#CCD5AE", "#D4A373", "#B5838D", "#6D6875"],
    ["#FFF0F3", "#FFCCD5", "#FF8FA3", "#C9184A", "#FFD6A5", "#CAFFBF", "#9BF6FF"],
    ["#F8F9FA", "#FFD166", "#EF476F", "#06D6A0", "#118AB2", "#7B6CF6", "#FFB4A2"],
    ["#EDF6F9", "#83C5BE", "#006D77", "#FFDDD2", "#E29578", "#F6BD60", "#84A59D"],
]


def fmt(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def points(coords):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in coords)


class Drawing:
    def __init__(self):
        self.parts = []

    def add(self, element):
        self.parts.append(element)

    def polygon(self, coords, fill, width=LINE):
        self.add(f'<polygon points="{points(coords)}" fill="{fill}" stroke="{INK}" stroke-width="{width}" '
                 'stroke-linejoin="round"/>')

    def circle(self, cx, cy, r, fill, width=LINE):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" stroke="{INK}" '
                 f'stroke-width="{width}"/>')

    def path(self, d, fill, width=LINE):
        self.add(f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>')

    def text(self):
        body = "\n  ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}">\n  {body}\n</svg>\n')


def polar(cx, cy, r, angle):
    return cx + r * math.cos(angle), cy + r * math.sin(angle)


def petal(cx, cy, inner, outer, angle, half_width):
    """A pointed leaf from radius `inner` to `outer`, as a path of two quadratic curves."""
    base = polar(cx, cy, inner, angle)
    tip = polar(cx, cy, outer, angle)
    mid = (inner + outer) / 2
    left = polar(cx, cy, mid, angle - half_width)
    right = polar(cx, cy, mid, angle + half_width)
    return (f"M{fmt(base[0])} {fmt(base[1])} Q{fmt(left[0])} {fmt(left[1])} {fmt(tip[0])} {fmt(tip[1])} "
            f"Q{fmt(right[0])} {fmt(right[1])} {fmt(base[0])} {fmt(base[1])}Z")


def scallop(cx, cy, radius, angle, step, depth):
    """A rounded lobe standing on the circle of `radius` between two angles."""
    a = polar(cx, cy, radius, angle - step / 2)
    b = polar(cx, cy, radius, angle + step / 2)
    top = polar(cx, cy, radius + depth, angle)
    c1 = polar(cx, cy, radius + depth * 1.05, angle - step / 2)
    c2 = polar(cx, cy, radius + depth * 1.05, angle + step / 2)
    return (f"M{fmt(a[0])} {fmt(a[1])} Q{fmt(c1[0])} {fmt(c1[1])} {fmt(top[0])} {fmt(top[1])} "
            f"Q{fmt(c2[0])} {fmt(c2[1])} {fmt(b[0])} {fmt(b[1])}Z")


def mandala(rng):
    palette = rng.choice(PALETTES)
    light, deep = palette[0], palette[-1]
    body = palette[1:-1]
    d = Drawing()
    c = SIZE / 2
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{light}"/>')
    # Corner fans, so that the background is paintable too.
    for corner_x, corner_y in ((0, 0), (SIZE, 0), (0, SIZE), (SIZE, SIZE)):
        for i, r in enumerate((170, 120, 70)):
            d.circle(corner_x, corner_y, r, body[(i + 1) % len(body)] if i % 2 == 0 else palette[0])
    radius = 490
    d.circle(c, c, radius, body[0])
    rings = rng.randint(6, 7)
    step_out = radius / (rings + 1.2)
    r = radius
    for ring in range(rings):
        count = rng.choice([8, 12, 16, 16, 24]) if ring < rings - 2 else rng.choice([6, 8, 12])
        colours = rng.sample(body, 3)
        inner = r - step_out
        style = rng.choice(["petal", "scallop", "double"])
        offset = (ring % 2) * math.pi / count
        d.circle(c, c, r, colours[0])
        for k in range(count):
            angle = offset + 2 * math.pi * k / count - math.pi / 2
            half = math.pi / count * 0.95
            if style == "scallop":
                d.path(scallop(c, c, inner, angle, 2 * math.pi / count, step_out * 0.92), colours[1])
                dot = polar(c, c, inner + step_out * 0.45, angle)
                d.circle(dot[0], dot[1], step_out * 0.14, colours[2])
            else:
                d.path(petal(c, c, inner, r, angle, half * 0.9), colours[1])
                if style == "double":
                    d.path(petal(c, c, inner + step_out * 0.2, r - step_out * 0.3, angle, half * 0.45), colours[2])
                else:
                    dot = polar(c, c, r - step_out * 0.55, angle + math.pi / count)
                    d.circle(dot[0], dot[1], step_out * 0.1, colours[2])
        r = inner
    # The heart of it: a small flower.
    d.circle(c, c, r, palette[0])
    for k in range(8):
        d.path(petal(c, c, r * 0.15, r * 0.95, 2 * math.pi * k / 8, math.pi / 8 * 0.9), body[k % 2 + 1])
    d.circle(c, c, r * 0.28, deep)
    return d.text()


def mosaic(rng):
    palette = rng.choice(PALETTES)
    d = Drawing()
    tiles = 10
    cell = SIZE / tiles
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{palette[0]}"/>')
    motifs = ["circle", "diamond", "quarters", "flower"]
    picks = rng.sample(motifs, 3)
    colours = palette[1:6]

    def tile_kind(i, j):
        # Four-fold symmetry about the centre, in rings of tiles.
        a, b = min(i, tiles - 1 - i), min(j, tiles - 1 - j)
        return min(a, b) % 3, (a + b) % 2

    for j in range(tiles):
        for i in range(tiles):
            x, y = i * cell, j * cell
            kind, parity = tile_kind(i, j)
            ground = colours[(kind + parity) % len(colours)]
            figure = colours[(kind + 2 + parity) % len(colours)]
            accent = colours[(kind + 4) % len(colours)]
            d.polygon([(x, y), (x + cell, y), (x + cell, y + cell), (x, y + cell)], ground)
            cx, cy = x + cell / 2, y + cell / 2
            motif = picks[kind]
            if motif == "circle":
                d.circle(cx, cy, cell * 0.36, figure)
                d.circle(cx, cy, cell * 0.16, accent)
            elif motif == "diamond":
                d.polygon([(cx, y + 6), (x + cell - 6, cy), (cx, y + cell - 6), (x + 6, cy)], figure)
                d.polygon([(cx, cy - cell * 0.18), (cx + cell * 0.18, cy), (cx, cy + cell * 0.18),
                           (cx - cell * 0.18, cy)], accent)
            elif motif == "quarters":
                for qx, qy in ((x, y), (x + cell, y), (x, y + cell), (x + cell, y + cell)):
                    r = cell * 0.42
                    sx = 1 if qx == x else -1
                    sy = 1 if qy == y else -1
                    d.path(f"M{fmt(qx)} {fmt(qy)} L{fmt(qx + sx * r)} {fmt(qy)} "
                           f"A{fmt(r)} {fmt(r)} 0 0 {1 if sx * sy > 0 else 0} {fmt(qx)} {fmt(qy + sy * r)}Z", figure)
                d.circle(cx, cy, cell * 0.14, accent)
            elif motif == "flower":
                for k in range(4):
                    d.path(petal(cx, cy, cell * 0.06, cell * 0.46, k * math.pi / 2 + math.pi / 4, 0.5), figure)
                d.circle(cx, cy, cell * 0.12, accent)
    return d.text()


def voronoi_cells(sites, size, reach):
    """Each site's cell, clipped to the square, by cutting it with the half-planes of its near neighbours."""
    grid = {}
    for index, (x, y) in enumerate(sites):
        grid.setdefault((int(x // reach), int(y // reach)), []).append(index)
    cells = []
    for index, (x, y) in enumerate(sites):
        cell = [(0, 0), (size, 0), (size, size), (0, size)]
        gx, gy = int(x // reach), int(y // reach)
        for nx in range(gx - 2, gx + 3):
            for ny in range(gy - 2, gy + 3):
                for other in grid.get((nx, ny), []):
                    if other == index:
                        continue
                    ox, oy = sites[other]
                    mx, my = (x + ox) / 2, (y + oy) / 2
                    dx, dy = ox - x, oy - y
                    cell = clip(cell, mx, my, dx, dy)
        cells.append(cell)
    return cells


def clip(polygon, mx, my, dx, dy):
    """Keeps the part of the polygon on the side of (mx, my) opposite to the direction (dx, dy)."""
    out = []
    count = len(polygon)
    for i in range(count):
        ax, ay = polygon[i]
        bx, by = polygon[(i + 1) % count]
        da = (ax - mx) * dx + (ay - my) * dy
        db = (bx - mx) * dx + (by - my) * dy
        if da <= 0:
            out.append((ax, ay))
        if (da <= 0) != (db <= 0):
            t = da / (da - db)
            out.append((ax + t * (bx - ax), ay + t * (by - ay)))
    return out


def jittered_sites(rng, spacing, jitter):
    sites = []
    rows = int(SIZE / (spacing * 0.866)) + 2
    for row in range(rows):
        y = row * spacing * 0.866
        shift = (row % 2) * spacing / 2
        x = -spacing / 2 + shift
        while x < SIZE + spacing:
            px = x + rng.uniform(-jitter, jitter) * spacing
            py = y + rng.uniform(-jitter, jitter) * spacing
            if 0 < px < SIZE and 0 < py < SIZE:
                sites.append((px, py))
            x += spacing
    return sites


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


GLASS = [
    # sky, sky deeper, petal, petal deeper, heart, leaf
    ["#BDE0FE", "#A2C8F0", "#FFAFCC", "#F48FB1", "#FFD166", "#8AC926"],
    ["#CDEAC0", "#A8D5BA", "#FFB347", "#F28C38", "#FFE66D", "#5FA8D3"],
    ["#E0D7FF", "#C3B8F0", "#FF8FA3", "#E5677E", "#FFD6A5", "#7BC8A4"],
]


def glass(rng):
    """Stained glass: a six-petalled flower on a sky of two shades, cut into irregular panes."""
    sky, sky_deep, petal_light, petal_deep, heart, leaf = rng.choice(GLASS)
    d = Drawing()
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{sky}"/>')
    sites = jittered_sites(rng, 40, 0.28)
    cells = voronoi_cells(sites, SIZE, 40 * 1.2)
    c = SIZE / 2
    turn = rng.uniform(0, math.pi)
    for (x, y), cell in zip(sites, cells):
        if len(cell) < 3:
            continue
        r = math.hypot(x - c, y - c) / (SIZE / 2)
        angle = math.atan2(y - c, x - c) + turn
        rose = 0.55 + 0.3 * math.cos(6 * angle)
        if r < 0.2:
            fill = heart
        elif r < rose:
            fill = petal_light if math.cos(6 * angle) > 0.35 else petal_deep
        elif r < rose + 0.12 and math.cos(6 * angle + math.pi) > 0.6:
            fill = leaf
        else:
            fill = sky if rng.random() < 0.6 else sky_deep
        d.polygon(cell, fill, 4.0)
    return d.text()


def cathedral(rng):
    """A large window: some two thousand panes in well over a hundred colours, shading round the hue wheel."""
    d = Drawing()
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="#FBF8F4"/>')
    sites = jittered_sites(rng, 23, 0.3)
    cells = voronoi_cells(sites, SIZE, 23 * 1.2)
    c = SIZE / 2
    for (x, y), cell in zip(sites, cells):
        if len(cell) < 3:
            continue
        angle = (math.atan2(y - c, x - c) + math.pi) / (2 * math.pi)
        distance = min(1.0, math.hypot(x - c, y - c) / (SIZE * 0.7))
        # 24 hues by 6 lightness steps: up to 144 colours, soft near the middle and deeper at the rim.
        hue = round(angle * 24) % 24 / 24
        light = 0.86 - round(distance * 5) / 5 * 0.3
        r, g, b = hls_to_rgb(hue, light, 0.62)
        d.polygon(cell, f"#{r:02X}{g:02X}{b:02X}", 2.0)
    return d.text()


def hls_to_rgb(h, l, s):
    import colorsys
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return round(r * 255), round(g * 255), round(b * 255)


KINDS = {"mandala": mandala, "mosaic": mosaic, "glass": glass, "cathedral": cathedral}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in KINDS:
        sys.exit(f"usage: {sys.argv[0]} {{{','.join(KINDS)}}} SEED OUT.svg")
    kind, seed, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    text = KINDS[kind](random.Random(seed))
    with open(out, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
