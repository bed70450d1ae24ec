#!/usr/bin/env python3
"""Draws seeded patterns as flat-colour SVG: mandalas, mosaics and stained glass.

Usage: patterns.py KIND SEED OUT.svg, with KIND one of mandala, rosette, lotus, mosaic, hexmosaic, starmosaic, tiles,
glass, window, cathedral.
The same kind and seed always give the same file.
"""
import bisect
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


# Larger palettes for the richer kinds: three or four hues, each from light to deep.
RAMPS = [
    ["#FFF4E0", "#FFE0B5", "#FFC48A", "#FF9E7A", "#F77F8E", "#E05A84",
     "#FDE2F0", "#F9B8D6", "#C98BC4", "#9A77B8", "#BEE3DB", "#7CC6B8"],
    ["#F2FBF8", "#D3F0EA", "#A6E0D6", "#6CC4BE", "#3E9DA6", "#2C7391",
     "#FFF3D6", "#FFD99A", "#F6B26B", "#E9E4F7", "#B9B0E6", "#8A82C9"],
    ["#FBFBE8", "#EEF3C3", "#D3E69C", "#A9D184", "#7BB86F", "#4F9461",
     "#FFF0F0", "#FFC9C9", "#FF9B9B", "#FFE7A3", "#FFCF5C", "#F2A93B"],
    ["#FFF1F5", "#FFD6E3", "#FFADC6", "#F07FA6", "#C95A8F", "#8E4A86",
     "#EFF6FF", "#C7DEFF", "#94B9F2", "#FFF4C9", "#FFE08A", "#B7E4C7"],
    ["#F7F2FF", "#E2D7FA", "#C3B1F0", "#9C86DC", "#7462B9", "#FFE9D6",
     "#FFC9A3", "#FF9F80", "#E8747A", "#D8F1F2", "#A2D9DE", "#5FB1BD"],
    ["#FFFDF0", "#FFF3B8", "#FFE26B", "#FFC233", "#FF9F1C", "#F47C3C",
     "#EAF8E6", "#BFE8B2", "#86CF7D", "#4FAF6A", "#DDEBFF", "#8EB8F0"],
]


def polar_point(cx, cy, r, angle):
    x, y = polar(cx, cy, r, angle)
    return f"{fmt(x)} {fmt(y)}"


def shaped_petal(cx, cy, inner, outer, angle, half, shape):
    """A petal standing on the circle of radius `inner` and reaching `outer`, `half` radians wide at its widest.

    Shapes: pointed (a leaf), round (a rounded lobe), heart (two lobes) and drop (round at the rim, pointed inside).
    """
    width = outer - inner
    base = polar_point(cx, cy, inner, angle)
    if shape == "pointed":
        return petal(cx, cy, inner, outer, angle, half)
    if shape == "round":
        return (f"M{base} C{polar_point(cx, cy, inner + 0.25 * width, angle - half)} "
                f"{polar_point(cx, cy, outer, angle - half * 0.85)} {polar_point(cx, cy, outer, angle)} "
                f"C{polar_point(cx, cy, outer, angle + half * 0.85)} "
                f"{polar_point(cx, cy, inner + 0.25 * width, angle + half)} {base}Z")
    if shape == "heart":
        return (f"M{base} C{polar_point(cx, cy, inner + 0.3 * width, angle - half)} "
                f"{polar_point(cx, cy, outer + 0.05 * width, angle - half * 0.9)} "
                f"{polar_point(cx, cy, outer - 0.22 * width, angle)} "
                f"C{polar_point(cx, cy, outer + 0.05 * width, angle + half * 0.9)} "
                f"{polar_point(cx, cy, inner + 0.3 * width, angle + half)} {base}Z")
    # drop: pointed at the base, round at the rim
    return (f"M{base} Q{polar_point(cx, cy, inner + 0.55 * width, angle - half * 1.1)} "
            f"{polar_point(cx, cy, outer - 0.12 * width, angle - half * 0.7)} "
            f"Q{polar_point(cx, cy, outer + 0.06 * width, angle)} {polar_point(cx, cy, outer - 0.12 * width, angle + half * 0.7)} "
            f"Q{polar_point(cx, cy, inner + 0.55 * width, angle + half * 1.1)} {base}Z")


def ring_band(cx, cy, inner, outer, a0, a1):
    """The part of the ring between two angles."""
    large = 1 if a1 - a0 > math.pi else 0
    return (f"M{polar_point(cx, cy, outer, a0)} A{fmt(outer)} {fmt(outer)} 0 {large} 1 {polar_point(cx, cy, outer, a1)} "
            f"L{polar_point(cx, cy, inner, a1)} A{fmt(inner)} {fmt(inner)} 0 {large} 0 {polar_point(cx, cy, inner, a0)}Z")


def petal_count(radius, symmetry, least_arc, most_arc):
    """The largest multiple of the symmetry whose petals are at least `least_arc` wide along the circle."""
    count = symmetry
    while 2 * math.pi * radius / (count + symmetry) >= least_arc:
        count += symmetry
    if 2 * math.pi * radius / count > most_arc and count * 2 <= 2 * math.pi * radius / least_arc:
        count *= 2
    return count


def rosette(rng):
    """A mandala of six to twelve-fold symmetry, ring by ring in one of several petal shapes and bands."""
    palette = rng.choice(RAMPS)
    symmetry = rng.choice([6, 8, 10, 12])
    d = Drawing()
    c = SIZE / 2
    ground, frame = palette[0], rng.choice(palette[1:4])
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{ground}"/>')
    # Corners: a quarter flower in each.
    corner_colours = rng.sample(palette[1:], 3)
    for corner_x, corner_y in ((0, 0), (SIZE, 0), (0, SIZE), (SIZE, SIZE)):
        d.circle(corner_x, corner_y, 200, corner_colours[0])
        start = math.atan2(c - corner_y, c - corner_x) - math.pi / 4
        for k in range(5):
            angle = start + (k + 0.5) * (math.pi / 2) / 5
            d.path(shaped_petal(corner_x, corner_y, 70, 196, angle, math.pi / 22, "round"), corner_colours[1])
        d.circle(corner_x, corner_y, 70, corner_colours[2])
    radius = 486
    d.circle(c, c, radius, frame)
    styles = ["pointed", "round", "heart", "drop", "dots", "zigzag", "checker"]
    outer = radius
    last = None
    while outer > 120:
        width = rng.choice([46, 54, 62, 70])
        inner = max(outer - width, 84)
        style = rng.choice([s for s in styles if s != last])
        last = style
        ring, first, second, detail = rng.sample(palette[1:], 4)
        mid = (inner + outer) / 2
        d.circle(c, c, outer, ring)
        offset = rng.choice([0.0, 0.5])
        if style in ("pointed", "round", "heart", "drop"):
            count = petal_count(mid, symmetry, 44, 110)
            half = math.pi / count * (0.92 if style != "pointed" else 1.0)
            for k in range(count):
                angle = 2 * math.pi * (k + offset) / count - math.pi / 2
                fill = first if k % 2 == 0 or count % 2 else second
                d.path(shaped_petal(c, c, inner, outer - 2, angle, half, style), fill)
                if width >= 60 and style != "heart":
                    d.path(shaped_petal(c, c, inner + width * 0.3, outer - width * 0.22, angle, half * 0.45,
                                        "pointed" if style == "pointed" else "drop"), detail)
        elif style == "dots":
            count = petal_count(mid, symmetry, 40, 80)
            dot = min(width * 0.3, math.pi * mid / count * 0.6)
            for k in range(count):
                x, y = polar(c, c, mid, 2 * math.pi * (k + offset) / count - math.pi / 2)
                d.circle(x, y, dot, first if k % 2 == 0 or count % 2 else second)
        elif style == "zigzag":
            count = petal_count(mid, symmetry, 52, 110)
            for k in range(count):
                a0 = 2 * math.pi * k / count - math.pi / 2
                a1 = a0 + 2 * math.pi / count
                up = [polar(c, c, inner, a0), polar(c, c, outer, (a0 + a1) / 2), polar(c, c, inner, a1)]
                d.polygon(up, first)
                if k % 2 == 0:
                    d.polygon([polar(c, c, outer, a0), polar(c, c, inner, a0), polar(c, c, outer, (a0 + a1) / 2)],
                              second)
        else:  # checker
            count = petal_count(mid, symmetry, 52, 100)
            for k in range(count):
                a0 = 2 * math.pi * k / count - math.pi / 2
                d.path(ring_band(c, c, inner, outer, a0, a0 + 2 * math.pi / count),
                       first if k % 2 == 0 else second)
        outer = inner
    # The heart of it.
    centre, petals, eye = rng.sample(palette[1:], 3)
    d.circle(c, c, outer, centre)
    for k in range(symmetry):
        d.path(shaped_petal(c, c, outer * 0.3, outer * 0.94, 2 * math.pi * k / symmetry - math.pi / 2,
                            math.pi / symmetry * 0.9, "round"), petals)
    d.circle(c, c, outer * 0.3, eye)
    return d.text()


def lotus(rng):
    """Layers of broad petals opening from the middle over a ground of rays."""
    palette = rng.choice(RAMPS)
    d = Drawing()
    c = SIZE / 2
    rays = rng.choice([24, 32])
    ray_colours = rng.sample(palette[:4], 2)
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{ray_colours[0]}"/>')
    for k in range(0, rays, 2):
        a0 = 2 * math.pi * k / rays
        a1 = a0 + 2 * math.pi / rays
        d.polygon([(c, c), polar(c, c, 800, a0), polar(c, c, 800, a1)], ray_colours[1])
    # A border of scallops round the square.
    border = rng.choice(palette[4:])
    step = SIZE / 16
    lobes = []
    for i in range(16):
        x = i * step
        lobes.append(f"M{fmt(x)} 0 Q{fmt(x + step / 2)} {fmt(step * 0.9)} {fmt(x + step)} 0Z")
        lobes.append(f"M{fmt(x)} {SIZE} Q{fmt(x + step / 2)} {fmt(SIZE - step * 0.9)} {fmt(x + step)} {SIZE}Z")
        lobes.append(f"M0 {fmt(x)} Q{fmt(step * 0.9)} {fmt(x + step / 2)} 0 {fmt(x + step)}Z")
        lobes.append(f"M{SIZE} {fmt(x)} Q{fmt(SIZE - step * 0.9)} {fmt(x + step / 2)} {SIZE} {fmt(x + step)}Z")
    d.path(" ".join(lobes), border)
    for x, y in ((0, 0), (SIZE, 0), (0, SIZE), (SIZE, SIZE)):
        d.circle(x, y, step * 0.6, border)
    count = rng.choice([8, 10, 12])
    shades = palette[1:]
    rng.shuffle(shades)
    outer = 470
    shrink = rng.choice([0.72, 0.76])
    layer = 0
    while outer > 150:
        petal_colour, vein_colour = shades[(2 * layer) % len(shades)], shades[(2 * layer + 1) % len(shades)]
        offset = 0.5 * (layer % 2)
        inner = outer * 0.28
        for k in range(count):
            angle = 2 * math.pi * (k + offset) / count - math.pi / 2
            d.path(shaped_petal(c, c, inner, outer, angle, math.pi / count * 1.12, "drop"), petal_colour)
            d.path(shaped_petal(c, c, inner + (outer - inner) * 0.35, outer - (outer - inner) * 0.12, angle,
                                math.pi / count * 0.5, "pointed"), vein_colour)
        outer *= shrink
        layer += 1
    heart, seeds = rng.sample(palette, 2)
    d.circle(c, c, outer * 1.05, heart)
    for k in range(6):
        x, y = polar(c, c, outer * 0.55, 2 * math.pi * k / 6)
        d.circle(x, y, outer * 0.22, seeds)
    d.circle(c, c, outer * 0.25, seeds)
    return d.text()


def hexmosaic(rng):
    """Hexagon tiles, each cut into six triangles in a light and a deep shade, coloured ring by ring from the middle
    tile or in three interlocking colours, with a small hexagon at each centre."""
    p = rng.choice(RAMPS)
    pairs = [(p[1], p[2]), (p[6], p[7]), (p[9], p[10]), (p[3], p[4]), (p[7], p[8]), (p[10], p[11])]
    shift = rng.randrange(len(pairs))
    pairs = pairs[shift:] + pairs[:shift]
    d = Drawing()
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{p[0]}"/>')
    size = rng.choice([52, 58, 64])
    w, h = 1.5 * size, math.sqrt(3) * size
    c = SIZE / 2
    scheme = rng.randint(0, 2)
    cols = int(SIZE / w) + 2
    rows = int(SIZE / h) + 2
    for i in range(-cols // 2 - 1, cols // 2 + 2):
        for j in range(-rows // 2 - 1, rows // 2 + 2):
            x = c + i * w
            y = c + j * h + (h / 2 if i % 2 else 0)
            if x < -size or x > SIZE + size or y < -size or y > SIZE + size:
                continue
            # Axial coordinates, and the distance in tiles from the middle one.
            q = i
            r = j - (i - (i & 1)) // 2
            ring = max(abs(q), abs(r), abs(-q - r))
            if scheme == 0:
                light, deep = pairs[ring % 4]
            elif scheme == 1:
                light, deep = pairs[(q - r) % 3]
            else:
                light, deep = pairs[ring % 2 * 2 + (q - r) % 2]
            for k in range(6):
                a0 = math.pi / 3 * k
                corner0 = polar(x, y, size, a0)
                corner1 = polar(x, y, size, a0 + math.pi / 3)
                d.polygon([(x, y), corner0, corner1], light if k % 2 == 0 else deep)
            d.polygon([polar(x, y, size * 0.36, math.pi / 3 * k + math.pi / 6) for k in range(6)],
                      pairs[4 + ring % 2][0])
    return d.text()


def starmosaic(rng):
    """Eight-pointed stars touching point to point, with crosses between them and rosettes inside."""
    palette = rng.choice(RAMPS)
    colours = rng.sample(palette, 10)
    d = Drawing()
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{colours[0]}"/>')
    pitch = rng.choice([128, 146, 170])
    radius = pitch / 2
    inner = radius * math.cos(math.pi / 4) / math.cos(math.pi / 8)
    c = SIZE / 2
    reach = int(SIZE / pitch / 2) + 2
    for i in range(-reach, reach + 1):
        for j in range(-reach, reach + 1):
            x, y = c + i * pitch, c + j * pitch
            # The diamond where four crosses meet, in the gap between stars.
            gx, gy = x + pitch / 2, y + pitch / 2
            gap = (pitch - 2 * radius * math.cos(math.pi / 4)) / 2 * 0.8
            d.polygon([(gx, gy - gap), (gx + gap, gy), (gx, gy + gap), (gx - gap, gy)],
                      colours[1 + (i + j) % 2])
            star = []
            for k in range(16):
                angle = math.pi / 8 * k
                star.append(polar(x, y, radius if k % 2 == 0 else inner, angle))
            ring = max(abs(i), abs(j))
            d.polygon(star, colours[3 + (ring + (i + j) % 2) % 3])
            d.polygon([polar(x, y, radius * 0.55, math.pi / 4 * k + math.pi / 8) for k in range(8)],
                      colours[6 + ring % 2])
            for k in range(4):
                d.path(shaped_petal(x, y, radius * 0.1, radius * 0.52,
                                    math.pi / 2 * k + (math.pi / 4 if ring % 2 else 0), 0.62, "round"),
                       colours[8 + (i + j) % 2])
    return d.text()


def tiles(rng):
    """Painted square tiles in two alternating grounds: quarter circles in the corners meet across the joints, and
    each tile holds a flower of four petals, in one of two colours, with leaves between them."""
    palette = rng.choice(RAMPS)
    ground, ground2, deep, mid, light, accent, leaf, heart = rng.sample(palette, 8)
    d = Drawing()
    tile = rng.choice([128, 146, 170])
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{ground}"/>')
    c = SIZE / 2
    reach = int(SIZE / tile / 2) + 2
    for i in range(-reach, reach):
        for j in range(-reach, reach):
            x, y = c + i * tile - tile / 2, c + j * tile - tile / 2
            if x > SIZE or y > SIZE or x + tile < 0 or y + tile < 0:
                continue
            d.polygon([(x, y), (x + tile, y), (x + tile, y + tile), (x, y + tile)], ground if (i + j) % 2 else ground2)
            cx, cy = x + tile / 2, y + tile / 2
            for qx, qy in ((x, y), (x + tile, y), (x, y + tile), (x + tile, y + tile)):
                sx = 1 if qx == x else -1
                sy = 1 if qy == y else -1
                for r, fill in ((tile * 0.3, deep), (tile * 0.15, accent)):
                    d.path(f"M{fmt(qx)} {fmt(qy)} L{fmt(qx + sx * r)} {fmt(qy)} "
                           f"A{fmt(r)} {fmt(r)} 0 0 {1 if sx * sy > 0 else 0} {fmt(qx)} {fmt(qy + sy * r)}Z", fill)
            for k in range(4):
                angle = math.pi / 2 * k
                d.path(shaped_petal(cx, cy, tile * 0.1, tile * 0.4, angle, 0.5, "drop"), mid if (i + j) % 2 else heart)
                d.path(petal(cx, cy, tile * 0.14, tile * 0.36, angle + math.pi / 4, 0.36), leaf)
            d.circle(cx, cy, tile * 0.12, light)
    return d.text()


def in_heart(u, v):
    u, v = u * 1.25, -v * 1.25 + 0.2
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3 < 0


def in_ellipse(u, v, cx, cy, rx, ry, turn=0.0):
    du, dv = u - cx, v - cy
    cu, su = math.cos(turn), math.sin(turn)
    a, b = du * cu + dv * su, -du * su + dv * cu
    return (a / rx) ** 2 + (b / ry) ** 2 < 1


def motif_butterfly(u, v):
    if abs(u) < 0.06 and -0.5 < v < 0.5:
        return "body"
    side = 1 if u > 0 else -1
    if in_ellipse(u, v, side * 0.48, -0.3, 0.13, 0.11):
        return "spot"
    if in_ellipse(u, v, side * 0.42, -0.26, 0.4, 0.3, side * -0.4):
        return "upper"
    if in_ellipse(u, v, side * 0.3, 0.3, 0.28, 0.24, side * 0.5):
        return "lower"
    return "ground" if v > 0.78 else "sky"


def motif_tree(u, v):
    if in_ellipse(u, v, 0.62, -0.68, 0.16, 0.16):
        return "sun"
    if v > 0.72 - 0.08 * math.cos(u * 3):
        return "ground"
    if abs(u) < 0.1 + max(0, v - 0.5) * 0.3 and -0.1 < v:
        return "trunk"
    for fx, fy in ((-0.3, -0.3), (0.25, -0.15), (0.05, -0.5), (-0.2, 0.0), (0.32, -0.45)):
        if in_ellipse(u, v, fx, fy, 0.09, 0.09):
            return "fruit"
    if in_ellipse(u, v, 0, -0.25, 0.62, 0.5):
        return "crown"
    return "sky"


def motif_heart(u, v):
    if in_heart(u / 0.55, v / 0.55):
        return "spot"
    if in_heart(u / 0.85, v / 0.85):
        return "upper"
    angle = math.atan2(v, u)
    return "sky" if math.cos(12 * angle) > 0 else "ground"


def motif_sun(u, v):
    hill = 0.45 + 0.1 * math.sin(u * 4)
    if v > hill + 0.25:
        return "ground"
    if v > hill:
        return "lower"
    distance = math.hypot(u, v + 0.05)
    if distance < 0.3:
        return "spot"
    angle = math.atan2(v + 0.05, u)
    if distance < 0.66 and math.cos(12 * angle) > 0.15:
        return "upper"
    return "sky"


MOTIFS = {"butterfly": motif_butterfly, "tree": motif_tree, "heart": motif_heart, "sun": motif_sun}

# For each part of a motif, the shades its panes are chosen from.
WINDOW_COLOURS = {
    "butterfly": {"sky": ["#CFE8F7", "#B9DDF3", "#E2F1FA"], "ground": ["#A9D88E", "#8CC77A"],
                  "body": ["#6D6875"], "spot": ["#FFE08A", "#FFD166"], "upper": ["#FF9FB0", "#FF8FA3", "#F77F8E"],
                  "lower": ["#C9B8F2", "#B39DE8"]},
    "tree": {"sky": ["#D8EEF9", "#C2E4F6", "#E9F5FB"], "ground": ["#A9D88E", "#94CC7E", "#BFE3A8"],
             "trunk": ["#B08968", "#9C7656"], "fruit": ["#FF7A6A", "#FF9A7A"], "crown": ["#7BB86F", "#8CC77A", "#6AAE62"],
             "sun": ["#FFE08A", "#FFD166"]},
    "heart": {"sky": ["#DDEBFF", "#C7DEFF"], "ground": ["#FFF4C9", "#FFECA8"], "spot": ["#E85A84", "#D94C78"],
              "upper": ["#FF9FBA", "#FFB3C9", "#FF8FAE"]},
    "sun": {"sky": ["#D8EEF9", "#C7E6F7", "#E4F3FB"], "ground": ["#8CC77A", "#7BB86F"], "lower": ["#BFE3A8", "#A9D88E"],
            "spot": ["#FFC233", "#FFB020"], "upper": ["#FFE26B", "#FFEB99"]},
}


def heart_point(t):
    """A point of the heart curve, y up, about 32 across; the origin lies inside it and sees all of it."""
    return (16 * math.sin(t) ** 3, 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))


def heart_panes(d, step):
    """Leaded panes that follow the heart: a red heart in the middle, two rings of pink panes round it, and rings of
    sky and cream panes, each the heart's shape scaled up, out to the border."""
    inner = SIZE - 2 * step
    c = SIZE / 2
    scale = 0.8 * inner / 2 / 16
    centre_y = c - scale * 2.5

    def place(t, s):
        x, y = heart_point(t)
        return (c + scale * s * x, centre_y - scale * s * y)

    def band(s0, s1, t0, t1):
        samples = 6
        ts = [along(t0 + (t1 - t0) * k / samples) for k in range(samples + 1)]
        return [place(t, s0) for t in ts] + [place(t, s1) for t in reversed(ts)]

    def fit(polygon):
        # Cut to the square inside the border.
        low, high = step, SIZE - step
        for mx, my, dx, dy in ((low, 0, -1, 0), (high, 0, 1, 0), (0, low, 0, -1), (0, high, 0, 1)):
            polygon = clip(polygon, mx, my, dx, dy)
        return polygon

    # The curve's parameter at even steps of its length, so that panes are alike in width all round.
    fine = 2000
    lengths = [0.0]
    for k in range(fine):
        (ax, ay), (bx, by) = heart_point(2 * math.pi * k / fine), heart_point(2 * math.pi * (k + 1) / fine)
        lengths.append(lengths[-1] + math.hypot(bx - ax, by - ay))

    def along(fraction):
        goal = fraction * lengths[-1]
        k = min(bisect.bisect_left(lengths, goal), fine)
        if k == 0:
            return 0.0
        part = (goal - lengths[k - 1]) / (lengths[k] - lengths[k - 1])
        return 2 * math.pi * (k - 1 + part) / fine

    full = 1.0
    red, pinks, light_pinks = "#E85A84", ["#FF8FAE", "#FFBCCF"], ["#FFA98F", "#FFCFC0"]
    rings = [(1.0, 1.35, 16, ["#C7DEFF", "#FFFBEA"]), (1.35, 1.75, 16, ["#FFF4C9", "#D9D0F7"]),
             (1.75, 4.0, 24, ["#C7DEFF", "#FFFBEA"])]
    d.polygon([place(along(k / 48), 0.42) for k in range(48)], red, 4.0)
    for s0, s1, sectors, colours in [(0.42, 0.72, 8, pinks), (0.72, 1.0, 16, light_pinks)] + rings:
        for k in range(sectors):
            pane = fit(band(s0, s1, full * k / sectors, full * (k + 1) / sectors))
            if len(pane) >= 3:
                d.polygon(pane, colours[k % 2], 4.0)


def window(rng):
    """A stained glass window with a picture in its panes: a butterfly, a tree, a heart or a sun over hills."""
    name = rng.choice(sorted(MOTIFS))
    classify, shades = MOTIFS[name], WINDOW_COLOURS[name]
    d = Drawing()
    frame = "#E9D5C3"
    d.add(f'<rect width="{SIZE}" height="{SIZE}" fill="{frame}"/>')
    # A border of square panes.
    border = 56
    border_colours = ["#FFE08A", "#BEE1E6", "#FAD2E1", "#CDDAFD"]
    count = int(SIZE / border)
    step = SIZE / count
    for k in range(count):
        for x, y in ((k * step, 0), (k * step, SIZE - step), (0, k * step), (SIZE - step, k * step)):
            d.polygon([(x, y), (x + step, y), (x + step, y + step), (x, y + step)], border_colours[k % 4], 4.0)
    if name == "heart":
        # The heart's panes follow its outline, large enough to tap on a phone.
        heart_panes(d, step)
        return d.text()
    spacing = rng.choice([40, 44, 48])
    inner = SIZE - 2 * step
    # Only sites inside the border, and cells cut to it, so that no pane is a sliver along the frame.
    sites = [(x - step, y - step) for x, y in jittered_sites(rng, spacing, 0.3)
             if step < x < SIZE - step and step < y < SIZE - step]
    cells = voronoi_cells(sites, inner, spacing * 1.2)
    for (x, y), cell in zip(sites, cells):
        if len(cell) < 3:
            continue
        cell = [(px + step, py + step) for px, py in cell]
        u = (x - inner / 2) / (inner / 2)
        v = (y - inner / 2) / (inner / 2)
        d.polygon(cell, rng.choice(shades[classify(u, v)]), 4.0)
    return d.text()


KINDS = {"mandala": mandala, "rosette": rosette, "lotus": lotus, "mosaic": mosaic, "hexmosaic": hexmosaic,
         "starmosaic": starmosaic, "tiles": tiles, "glass": glass, "window": window, "cathedral": cathedral}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in KINDS:
        sys.exit(f"usage: {sys.argv[0]} {{{','.join(KINDS)}}} SEED OUT.svg")
    kind, seed, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    text = KINDS[kind](random.Random(seed))
    with open(out, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main()
