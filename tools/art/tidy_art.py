#!/usr/bin/env python3
"""Draws the tidy-up activity's art as flat SVG in the palette of the look:

- content/drawings/<room picture>.svg: the six rooms of the kitty apartment to paint (bedroom, bathroom,
  greenhouse, kitchen, children's room, attic), each tidy, with a kitten hidden somewhere in it.
- content/packages/storage_game/: the storage-game package's pictures. The map's rooms "<level>_locked" (the room
  under dust sheets, greyed), "<level>_unlock" (open, with the things of its puzzle strewn about) and "<level>_finish"
  (tidy); the sky "list_bg", the lawn "bg_grass", three clouds; the tips "vy_popup_img" and "gameframe_popup_img";
  the rule pictures "gameinfo_img1" to "gameinfo_img3", "gameinfoB_img1" and "gameinfoB_img2"; and each puzzle
  solved, "<level>_completed", drawn from the puzzles' own sprites in the places their templates give.
- assets/ui/atlas/tidy_art/: the parts of the apartment's cat and the home banner's picture, rendered to PNG, and assets/skeletons/kitty_cat.json,
  the cat that walks ("walk"), sits and breathes ("standby") and waves its tail at a tap ("click").

Run it again after changing a drawing, with the content tool built:

    tools/art/tidy_art.py [build/release/bin/veyrin-pack]
"""
import json
import math
import re
import sys

from art_kit import ROOT, PAPER, CARD, INK, MUTED, LINE, ACCENT, SECOND, GOLD, SUCCESS, svg, render, pack_tool

PACKAGE = ROOT / "content" / "packages" / "storage_game"
DRAWINGS = ROOT / "content" / "drawings"
ATLAS = ROOT / "assets" / "ui" / "atlas" / "tidy_art"
SPRITES = ROOT / "assets" / "storage_game"


ROOM_PICTURES = ["pic_QwYFAaj2VC", "pic_0-ecHqL4Bg", "pic_6_Q2QiyFxy", "pic_lt5Es301ZC", "pic_eG5yrAMJVD",
                 "pic_MGgXkRSIvc"]
# The map shows a band of each room 634 units tall, from this height down, its floor where the apartment's cat walks.
MAP_BAND_TOPS = [196, 180, 150, 154, 286, 196]
MAP_BAND_HEIGHT = 634
STROKE = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


# ---- the kitten of the tips and the banner ----------------------------------------------------------------------

def kitten(x, y, s=1.0, colour="#F2A65A", peek=False):
    """A sitting kitten seen from the front, 120 units tall at scale 1; with `peek` only its head shows."""
    head = (f'<path d="M-34,-8 L-40,-52 L-14,-30 Q0,-36 14,-30 L40,-52 L34,-8 Q36,22 0,26 Q-36,22 -34,-8 Z" '
            f'fill="{colour}"/>'
            f'<path d="M-30,-44 L-18,-32 L-30,-28 Z M30,-44 L18,-32 L30,-28 Z" fill="#F7C9D6"/>'
            f'<ellipse cx="-13" cy="-4" rx="5" ry="7" fill="{INK}"/><ellipse cx="13" cy="-4" rx="5" ry="7" fill="{INK}"/>'
            f'<path d="M-5,8 L5,8 L0,13 Z" fill="{ACCENT}"/>')
    body = ("" if peek else
            f'<path d="M-30,20 Q-44,70 -30,96 L30,96 Q44,70 30,20 Z" fill="{colour}"/>'
            f'<path d="M-14,40 Q0,48 14,40 L10,90 L-10,90 Z" fill="#FCE3C8"/>'
            f'<path d="M30,86 Q70,90 66,50 Q64,38 54,44 Q58,72 30,70 Z" fill="{colour}"/>')
    return f'<g transform="translate({x},{y}) scale({s})" {STROKE}>{body}{head}</g>'


BOOK_COLOURS = ["#FF74A8", "#FF8E8A", "#FFA86B", "#FFC247", "#A6C368", "#4CC38A", "#5FB3C0", "#6C8CFF", "#8A7BE0"]
CAT_COLOURS = ["#F2A65A", "#B9A7C8", "#8E8896", "#F7E3C8", "#6E6A75"]


# ---- the rooms --------------------------------------------------------------------------------------------------
# Each room function answers the room's elements, one to a line, drawn in order under the ink's stroke, and the
# definitions they use. With `tidy` the things of the room's puzzle stand in their places, as the player paints the
# room; else they lie strewn about it, drawn last. The room's drawing is the tidy room whole; the map shows a band of
# it in each state.

WHITE = CARD
SKY = "#BFE3F7"
GREEN = "#8CD47E"
LEAF = "#4CAF6E"
PINK = "#FF9EBB"
CORAL = "#FF8A65"
TEAL = "#5FC3B8"
BLUE = "#7C9CFF"
LBLUE = "#A8BEFF"
PURPLE = "#A98BEA"
WOOD = "#C98B5E"
OAK = "#B9825A"
DARK_WOOD = "#8E5E3F"


def rect(x, y, w, h, fill, rx=0, extra=""):
    r = f' rx="{rx}"' if rx else ""
    return f'    <rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{extra}/>\n'


def path(d, fill="none", extra=""):
    return f'    <path d="{d}" fill="{fill}"{extra}/>\n'


def circle(cx, cy, r, fill):
    return f'    <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>\n'


def ellipse(cx, cy, rx, ry, fill):
    return f'    <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"/>\n'


def star(cx, cy, r, fill, rot=0):
    points = []
    for i in range(10):
        a = math.radians(-90 + rot + 36 * i)
        rr = r if i % 2 == 0 else r * 0.48
        points.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return path("M" + " L".join(points) + " Z", fill)


def floorboards(y0, rows, joints, colour):
    """A plank floor from y0 down: `rows` the y of each seam, `joints` per band the x of its butt joints."""
    out = rect(0, y0, 1024, 1024 - y0, colour)
    d = " ".join(f"M0 {y} H1024" for y in rows)
    bands = [y0] + rows + [1024]
    for i, xs in enumerate(joints):
        d += " " + " ".join(f"M{x} {bands[i]} V{bands[i + 1]}" for x in xs)
    return out + path(d)


def strewn(part, pivot, place, angle):
    """A part drawn in its tidy place, moved so that its point `pivot` lies at `place` and turned by `angle`."""
    return (f'    <g transform="translate({place[0]:g} {place[1]:g}) rotate({angle:g}) '
            f'translate({-pivot[0]:g} {-pivot[1]:g})">\n{part}    </g>\n')


def framed_picture(x, y, w, h, border, hills, sun):
    """A picture on a wall: a wooden frame round a sky, green hills (a path) and the sun (its middle and radius)."""
    return (rect(x, y, w, h, OAK, 10) + rect(x + border, y + border, w - 2 * border, h - 2 * border, SKY)
            + path(hills, GREEN) + circle(*sun, GOLD))


def room_kitten(x, y, s, fur, belly=WHITE, inner=PINK, peek=False, tail=True):
    """A sitting kitten seen from the front, its feet at (x, y), 170 tall at scale 1; `peek` shows the head and
    paws only, as over an edge at y."""
    out = []
    if not peek:
        if tail:
            out.append(f'<path d="M40 -12 Q112 -8 106 -72 Q102 -100 80 -92 Q92 -44 36 -40 Z" fill="{fur}"/>')
        out.append(f'<path d="M-52 0 Q-64 -62 -34 -96 H34 Q64 -62 52 0 Z" fill="{fur}"/>')
        out.append(f'<path d="M-24 -2 Q-32 -52 0 -72 Q32 -52 24 -2 Z" fill="{belly}"/>')
        out.append(f'<ellipse cx="-26" cy="-6" rx="22" ry="13" fill="{fur}"/>'
                   f'<ellipse cx="26" cy="-6" rx="22" ry="13" fill="{fur}"/>')
        hy = 0
    else:
        hy = 78
    out.append(f'<g transform="translate(0 {hy})">'
               f'<path d="M-60 -120 L-64 -182 L-30 -156 Q0 -164 30 -156 L64 -182 L60 -120 Q62 -78 0 -76 '
               f'Q-62 -78 -60 -120 Z" fill="{fur}"/>'
               f'<path d="M-57 -172 L-34 -154 L-57 -138 Z M57 -172 L34 -154 L57 -138 Z" fill="{inner}"/>'
               f'<circle cx="-25" cy="-120" r="10" fill="{INK}"/><circle cx="25" cy="-120" r="10" fill="{INK}"/>'
               f'<path d="M-7 -104 L0 -97 L7 -104 M0 -97 Q-6 -88 -14 -92 M0 -97 Q6 -88 14 -92" fill="none"/>'
               '</g>')
    if peek:
        out.append(f'<ellipse cx="-22" cy="0" rx="24" ry="18" fill="{fur}"/>'
                   f'<ellipse cx="22" cy="0" rx="24" ry="18" fill="{fur}"/>')
    return f'    <g transform="translate({x} {y}) scale({s})">' + "".join(out) + '</g>\n'


def room_bedroom(tidy):
    wall, floor, cat = "#FCE4EC", "#E8C39E", "#F5A65B"
    b = rect(0, 0, 1024, 740, wall)
    # a garland of flags
    b += path("M50 96 Q185 136 320 100")
    for i, c in enumerate([PINK, GOLD, TEAL, PURPLE, CORAL]):
        x = 70 + i * 50
        y = 96 + 26 * (1 - ((x - 185) / 135) ** 2) + 4
        b += path(f"M{x - 18} {y - 3} L{x + 18} {y + 3} L{x - 2} {y + 42} Z", c)
    # the window, curtains and rod
    b += rect(384, 150, 256, 280, WHITE, 14)
    b += rect(402, 168, 220, 244, SKY)
    b += path("M402 340 Q470 300 530 330 Q580 350 622 320 V412 H402 Z", GREEN)
    b += path("M424 236 Q428 212 452 214 Q462 194 484 204 Q500 204 498 226 Z", WHITE)
    b += rect(505, 168, 14, 244, WHITE)
    b += rect(402, 283, 220, 14, WHITE)
    b += path("M346 142 H432 Q408 300 428 470 Q388 484 346 470 Z", PINK)
    b += path("M678 142 H592 Q616 300 596 470 Q636 484 678 470 Z", PINK)
    b += rect(330, 124, 364, 20, OAK, 10)
    # a framed picture over the bed
    b += framed_picture(118, 220, 190, 150, 20, "M138 350 V318 L180 276 L222 318 L246 296 L288 336 V350 Z",
                        (252, 270, 16))
    # the bookshelf
    b += rect(700, 250, 284, 490, OAK, 8)
    b += rect(720, 270, 244, 140, DARK_WOOD)
    b += rect(720, 430, 244, 140, DARK_WOOD)
    b += rect(720, 590, 244, 130, LBLUE)
    b += path("M842 590 V720")
    b += circle(822, 655, 10, GOLD) + circle(862, 655, 10, GOLD)
    # the books of the puzzle, on their two shelves
    books = []
    for base, row in ((410, [(30, 118, PINK), (28, 100, CORAL), (34, 126, GOLD), (28, 108, GREEN), (30, 96, TEAL),
                             (32, 122, BLUE), (28, 104, PURPLE), (30, 114, PINK)]),
                      (570, [(32, 110, BLUE), (28, 96, GOLD), (30, 116, CORAL), (34, 104, TEAL)])):
        x = 726
        for w, h, c in row:
            books.append((rect(x, base - h, w, h, c, 4), (x + w / 2, base - h / 2)))
            x += w
    if tidy:
        b += "".join(book for book, _ in books)
    # a cactus in a pot beside the books
    b += path("M898 570 L890 522 H950 L942 570 Z", CORAL)
    b += path("M906 522 V470 Q906 448 920 448 Q934 448 934 470 V522 Z", GREEN)
    # the floor
    b += rect(0, 730, 1024, 20, WHITE)
    b += floorboards(750, [840, 930], [[260, 640], [120, 520, 900], [330, 760]], floor)
    b += ellipse(560, 900, 280, 64, PURPLE)
    b += ellipse(560, 900, 200, 40, wall)
    # the bed
    b += path("M40 748 V470 Q40 430 80 430 Q120 430 120 470 V748 Z", OAK)
    b += rect(110, 580, 340, 90, WHITE)
    b += rect(120, 530, 110, 62, WHITE, 28)
    b += path("M222 566 H470 V690 H222 Z", BLUE)
    cells = ""
    for r in range(2):
        for c in range(4):
            if (r + c) % 2 == 0:
                cells += f"M{222 + c * 62} {566 + r * 62} h62 v62 h-62 Z "
    b += path(cells, LBLUE)
    b += path("M110 670 H460 V748 H430 V700 H140 V748 H110 Z", OAK)
    b += path("M450 748 V560 Q450 530 475 530 Q500 530 500 560 V748 Z", OAK)
    # the nightstand and its lamp
    b += rect(540, 630, 128, 118, OAK, 6)
    b += rect(530, 616, 148, 18, OAK, 6)
    b += rect(556, 652, 96, 56, LBLUE, 6)
    b += circle(604, 680, 9, GOLD)
    b += path("M590 616 L596 590 H612 L618 616 Z", WHITE)
    b += path("M604 590 V566")
    b += path("M560 566 L580 502 H628 L648 566 Z", GOLD)
    # the kitten asleep on the quilt
    b += room_kitten(340, 606, 0.9, cat)
    if not tidy:
        b += "".join(strewn(book, pivot, place, angle) for (book, pivot), (place, angle) in zip(books, BEDROOM_MESS))
    return b, ""


# Where the books lie about the bedroom: a book's middle and its turn from upright.
BEDROOM_MESS = [((752, 352), 20), ((900, 396), 90), ((790, 784), 84), ((430, 636), -32), ((640, 786), -95),
                ((940, 790), 92), ((220, 792), 100), ((520, 800), 78), ((352, 796), -80), ((170, 570), 80),
                ((80, 800), 95), ((880, 770), -100)]


def room_bathroom(tidy):
    wall, pale, cat = "#D7EEF5", "#A9D6E5", "#B9A7C8"
    b = rect(0, 0, 1024, 740, wall)
    # a little window with a blind
    b += path("M140 230 V130 Q140 70 210 70 Q280 70 280 130 V230 Z", WHITE)
    b += path("M156 216 V134 Q156 86 210 86 Q264 86 264 134 V216 Z", pale)
    b += path("M156 190 Q210 160 264 184 V216 H156 Z", GREEN)
    b += rect(203, 86, 14, 130, WHITE) + rect(156, 146, 108, 14, WHITE)
    b += rect(128, 226, 164, 18, WHITE, 8)
    # the mirror over the basin
    b += circle(790, 250, 118, GOLD)
    b += circle(790, 250, 96, pale)
    b += path("M730 270 Q736 200 790 176 Q760 220 758 276 Z M772 300 Q780 240 826 206 Q804 256 800 304 Z", WHITE)
    # the basin on its pedestal
    b += path("M770 740 V520 H810 V740 Z", WHITE)
    b += path("M680 470 H900 Q900 540 790 544 Q680 540 680 470 Z", WHITE)
    b += rect(668, 456, 244, 28, WHITE, 12)
    b += path("M782 456 V424 Q782 408 798 408 H826 V424 H800 V456 Z", SILVER)
    # the shelf and the puzzle's bottles
    b += rect(110, 372, 380, 18, WOOD, 6)
    bottles = []
    x = 128
    for w, h, c, kind in [(44, 96, PINK, "round"), (40, 74, GOLD, "square"), (48, 110, TEAL, "tall"),
                          (40, 80, PURPLE, "round"), (46, 100, BLUE, "square"), (42, 86, CORAL, "tall")]:
        top = 372 - h
        if kind == "round":
            bottle = path(f"M{x} 372 V{top + 36} Q{x} {top + 16} {x + w / 2} {top + 16} Q{x + w} {top + 16} "
                          f"{x + w} {top + 36} V372 Z", c)
        elif kind == "square":
            bottle = rect(x, top + 18, w, h - 18, c, 8)
        else:
            bottle = path(f"M{x} 372 V{top + 44} Q{x} {top + 30} {x + 12} {top + 24} V{top + 16} H{x + w - 12} "
                          f"V{top + 24} Q{x + w} {top + 30} {x + w} {top + 44} V372 Z", c)
        bottle += rect(x + 10, top, w - 20, 18, WHITE, 4)
        bottles.append((bottle, (x + w / 2, 372 - h / 2)))
        x += w + 18
    if tidy:
        b += "".join(bottle for bottle, _ in bottles)
    # the towel on its rail
    b += path("M940 300 H1010", extra=' stroke-width="8"')
    b += path("M944 300 H1006 V500 Q975 512 944 500 Z", PINK)
    b += rect(944, 420, 62, 26, WHITE)
    # the bathtub on its feet, full of foam, the kitten in it
    b += path("M104 740 L96 700 H136 L130 740 Z M470 740 L476 700 H436 L442 740 Z", GOLD)
    b += path("M72 520 V440 Q72 410 104 410 H138 V436 H108 Q98 436 98 446 V520 Z", SILVER)
    b += path("M90 520 Q70 470 112 468 Q124 430 168 444 Q190 414 232 432 Q300 372 364 430 Q404 412 430 446 "
              "Q476 440 478 480 Q520 488 508 520 Z", WHITE)
    b += room_kitten(300, 506, 0.8, cat, peek=True)
    b += rect(48, 514, 488, 30, WHITE, 14)
    b += path("M64 544 H520 Q520 710 420 710 H164 Q64 710 64 544 Z", WHITE)
    b += path("M64 600 H520", extra="")
    # a duck on the foam
    b += path("M420 470 Q416 432 446 430 Q474 430 472 458 Q500 450 498 478 Q494 506 452 506 Q412 506 420 470 Z", GOLD)
    b += path("M468 440 L500 434 L482 464 Z", CORAL)
    b += circle(450, 452, 8, INK)
    b += circle(566, 392, 22, WHITE) + circle(604, 330, 16, WHITE) + circle(556, 290, 12, WHITE)
    # the floor and a bath mat
    b += rect(0, 730, 1024, 20, WHITE)
    b += floorboards(750, [860], [[600], [300, 940]], pale)
    b += rect(170, 790, 300, 70, PINK, 30)
    b += rect(196, 806, 248, 38, WHITE, 19)
    # a plant in the corner
    b += path("M610 748 L598 670 H682 L670 748 Z", CORAL)
    b += path("M640 670 Q600 620 604 560 Q640 600 644 670 Z M640 670 Q650 600 690 570 Q690 630 646 670 Z "
              "M636 670 Q596 660 572 626 Q612 628 638 660 Z", GREEN)
    if not tidy:
        b += "".join(strewn(bottle, pivot, place, angle)
                     for (bottle, pivot), (place, angle) in zip(bottles, BATHROOM_MESS))
    return b, ""


SILVER = "#B8C4D6"
# Where the bottles lie about the bathroom: a bottle's middle and its turn from upright.
BATHROOM_MESS = [((560, 772), 90), ((748, 440), -24), ((880, 772), -90), ((330, 774), 70), ((96, 774), 95),
                 ((330, 351), 90)]


def room_greenhouse(tidy):
    glass, bench, pot_colour, floor, cat = "#D4F0E0", "#A8734F", "#E88B7A", "#EBCFB2", "#8E8896"
    season = [LEAF, "#B5D65A", "#E3C84E", "#F2A93E", "#EE7A45", "#D9534A"]
    b = rect(0, 0, 1024, 740, glass)
    # the glass wall's frame
    for x in (205, 410, 614, 819):
        b += rect(x - 7, 0, 14, 740, WHITE)
    b += rect(0, 300, 1024, 14, WHITE)
    # the puzzle's leaves of the season, hung on a line green to red
    b += path("M0 140 Q512 200 1024 140")
    leaves = []
    for i, x in enumerate([60, 130, 270, 345, 475, 550, 680, 755, 885, 960]):
        t = x / 1024
        y = 140 + 2 * t * (1 - t) * 60
        leaf = path(f"M{x} {y:.1f} Q{x + 30} {y + 40:.1f} {x} {y + 90:.1f} Q{x - 30} {y + 40:.1f} {x} {y:.1f} Z",
                    season[min(5, i * 6 // 10)])
        leaf += path(f"M{x} {y + 16:.1f} V{y + 74:.1f}")
        leaves.append((leaf, (x, round(y + 45, 1))))
    if tidy:
        b += "".join(leaf for leaf, _ in leaves)
    # the low wall under the glass
    b += rect(0, 600, 1024, 140, WOOD)
    b += path("M0 646 H1024 M0 692 H1024")
    # the potting bench and its pots
    b += rect(84, 560, 20, 180, bench) + rect(736, 560, 20, 180, bench)
    b += rect(52, 540, 736, 22, bench, 6)

    def pot(cx, plant):
        out = ""
        if plant == "bush":
            out += path(f"M{cx - 60} 470 Q{cx - 74} 400 {cx - 20} 392 Q{cx} 350 {cx + 34} 380 Q{cx + 80} 384 "
                        f"{cx + 64} 470 Z", LEAF)
        elif plant == "cactus":
            out += path(f"M{cx - 22} 470 V380 Q{cx - 22} 352 {cx} 352 Q{cx + 22} 352 {cx + 22} 380 V470 Z", GREEN)
            out += path(f"M{cx - 22} 430 H{cx - 44} Q{cx - 60} 430 {cx - 60} 414 V396 Q{cx - 60} 382 {cx - 50} 382 "
                        f"Q{cx - 40} 382 {cx - 40} 396 V410 H{cx - 22} Z", GREEN)
            out += circle(cx, 350, 15, PINK)
        elif plant == "tall":
            out += path(f"M{cx - 6} 470 Q{cx - 60} 420 {cx - 50} 350 Q{cx - 10} 400 {cx - 2} 470 Z "
                        f"M{cx + 6} 470 Q{cx + 60} 420 {cx + 50} 350 Q{cx + 10} 400 {cx + 2} 470 Z", LEAF)
            out += path(f"M{cx - 12} 470 Q{cx - 24} 390 {cx} 330 Q{cx + 24} 390 {cx + 12} 470 Z", GREEN)
        else:
            out += path(f"M{cx} 470 V400")
            out += path(f"M{cx} 440 Q{cx - 50} 440 {cx - 54} 410 Q{cx - 20} 404 {cx} 440 Z "
                        f"M{cx} 430 Q{cx + 50} 430 {cx + 54} 400 Q{cx + 20} 394 {cx} 430 Z", GREEN)
            out += circle(cx, 380, 26, PINK) + circle(cx, 380, 11, GOLD)
        out += path(f"M{cx - 46} 470 H{cx + 46} L{cx + 36} 540 H{cx - 36} Z", pot_colour)
        out += rect(cx - 52, 458, 104, 22, pot_colour, 6)
        return out

    b += pot(102, "bush") + pot(307, "flower") + pot(512, "cactus") + pot(717, "tall")
    # the floor, a big plant in a floor pot, a watering can, the kitten
    b += rect(0, 740, 1024, 284, floor)
    b += path("M0 860 H1024 M260 740 V860 M700 740 V860 M480 860 V1024")
    b += path("M884 690 Q840 660 830 570 Q876 610 896 690 Z M958 690 Q1002 660 1012 570 Q966 610 946 690 Z", LEAF)
    b += path("M921 690 Q884 560 920 440 Q958 560 921 690 Z", GREEN)
    b += path("M852 700 H990 L972 840 H870 Z", pot_colour)
    b += rect(842, 686, 158, 28, pot_colour, 8)
    b += path("M140 930 Q130 880 150 850 H250 Q270 880 260 930 Z", BLUE)
    b += path("M250 870 L320 830 L330 846 L262 896 Z", BLUE)
    b += path("M176 850 Q200 810 224 850", extra=' stroke-width="6"')
    b += room_kitten(600, 960, 0.9, cat)
    if not tidy:
        b += "".join(strewn(leaf, pivot, place, angle)
                     for (leaf, pivot), (place, angle) in zip(leaves, GREENHOUSE_MESS))
    return b, ""


# Where the leaves lie about the greenhouse: a leaf's middle and its turn from hanging.
GREENHOUSE_MESS = [((907.5, 193.1), -30), ((300, 764), 96), ((205, 512), -80), ((640, 762), 100),
                   ((60, 764), -100), ((610, 512), 95), ((780, 766), -96), ((661, 207.6), 25), ((410, 514), -95),
                   ((450, 762), 80)]


def room_kitchen(tidy):
    wall, tile, red, blueberry, plum, cat = "#FFF1D6", "#E9C8A5", "#E8505B", "#4F63C9", "#9A5BC9", "#8E8896"
    b = rect(0, 0, 1024, 740, wall)
    # the window with a cafe curtain
    b += rect(100, 100, 280, 250, WHITE, 14)
    b += rect(118, 118, 244, 214, SKY)
    b += path("M118 294 Q240 266 362 294 V332 H118 Z", GREEN)
    b += rect(233, 118, 14, 214, WHITE)
    b += path("M118 192 H362 V248" + "".join(f" Q{362 - 24.4 * (2 * i + 1)} 272 {362 - 48.8 * (i + 1):.1f} 248"
                                             for i in range(5)) + " Z", red)
    b += path("M104 192 H376", extra=' stroke-width="6"')
    b += rect(86, 348, 308, 20, WHITE, 8)
    # the pendant lamp
    b += path("M560 0 V110")
    b += path("M500 170 Q500 110 560 110 Q620 110 620 170 Z", GOLD)
    # a shelf of jars
    b += rect(430, 300, 270, 18, WOOD, 6)
    for i, (c, h) in enumerate([(red, 70), (GOLD, 84), (LEAF, 64)]):
        x = 448 + i * 86
        b += rect(x, 300 - h, 66, h, WHITE, 10)
        b += rect(x + 10, 300 - h + 26, 46, h - 36, c, 6)
        b += rect(x + 4, 300 - h - 16, 58, 18, WOOD, 6)
    # the counter and its cupboards
    b += rect(40, 540, 640, 200, BLUE)
    for x in (60, 262, 464):
        b += rect(x, 568, 190, 150, LBLUE, 10)
        b += circle(x + 170 if x != 262 else x + 20, 643, 10, GOLD)
    b += rect(28, 516, 664, 30, WHITE, 10)
    # the puzzle's berries, three bowls of them, each kind in its own
    berries = []

    def bowl(cx, fruit):
        out = ""
        if fruit == "straw":
            cs = ((-38, 456), (38, 456), (0, 462))
            if tidy:
                out += path(" ".join(f"M{cx + dx} {y - 20} Q{cx + dx * 0.6} {y - 56} {cx + 6} 392" for dx, y in cs))
                out += path(f"M{cx + 6} 392 Q{cx + 30} 370 {cx + 56} 384 Q{cx + 30} 404 {cx + 6} 392 Z", LEAF)
            for dx, y in cs:
                berries.append((circle(cx + dx, y, 23, red), (cx + dx, y)))
        else:
            colour = blueberry if fruit == "blue" else plum
            for dx, dy in ((-15, -26), (15, -26), (-30, 0), (0, 0), (30, 0)):
                berries.append((circle(cx + dx, 462 + dy, 18, colour), (cx + dx, 462 + dy)))
        if tidy:
            out += "".join(berry for berry, _ in berries[-(3 if fruit == "straw" else 5):])
        out += path(f"M{cx - 76} 470 H{cx + 76} Q{cx + 70} 516 {cx} 518 Q{cx - 70} 516 {cx - 76} 470 Z", WHITE)
        out += path(f"M{cx - 70} 486 H{cx + 70}", extra="")
        return out

    b += bowl(150, "straw") + bowl(360, "blue") + bowl(570, "plum")
    # the fridge, a kitten peeking over it
    b += rect(760, 230, 220, 510, WHITE, 24)
    b += path("M760 420 H980")
    b += room_kitten(870, 236, 0.8, cat, peek=True)
    b += rect(790, 300, 16, 90, LBLUE, 8) + rect(790, 450, 16, 120, LBLUE, 8)
    b += circle(900, 310, 16, red) + circle(930, 360, 16, GOLD) + path("M880 470 l14 -30 l14 30 Z", GREEN)
    # a chequered floor
    b += rect(0, 730, 1024, 20, WOOD)
    b += rect(0, 750, 1024, 274, wall)
    d = ""
    for r in range(3):
        for c in range(8):
            if (r + c) % 2 == 0:
                h = 128 if r < 2 else 18
                d += f"M{c * 128} {750 + r * 128} h128 v{h} h-128 Z "
    b += path(d, tile)
    if not tidy:
        b += "".join(strewn(berry, pivot, place, 0) for (berry, pivot), place in zip(berries, KITCHEN_MESS))
    return b, ""


# Where the berries lie about the kitchen: on the counter, in the wrong bowls and on the floor.
KITCHEN_MESS = [(570, 452), (90, 760), (660, 493), (150, 452), (440, 498), (180, 764), (360, 766), (620, 764),
                (126, 462), (700, 766), (250, 498), (380, 450), (470, 762)]


def room_children(tidy):
    wall, floor, lilac, orange, grey = "#EEF0FF", "#F2C9A0", "#D4C6F7", "#F5A65B", "#8E8896"
    b = rect(0, 0, 1024, 650, wall)
    for x, y, r, a in ((110, 140, 34, 0), (260, 260, 26, 14), (130, 420, 26, -10), (790, 120, 30, 8),
                       (930, 260, 34, -6), (700, 300, 24, 0), (940, 400, 26, 12)):
        b += star(x, y, r, GOLD, a)
    b += path("M300 110 Q316 60 360 56 Q330 80 334 112 Q338 146 372 162 Q322 170 304 140 Q296 126 300 110 Z", GOLD)
    # the window
    b += rect(408, 150, 228, 250, WHITE, 14)
    b += rect(426, 168, 192, 214, SKY)
    b += path("M426 320 Q500 286 560 306 Q594 318 618 300 V382 H426 Z", GREEN)
    b += path("M440 240 Q444 218 466 222 Q476 206 494 214 Q508 214 506 232 Z", WHITE)
    b += rect(515, 168, 14, 214, WHITE)
    b += path("M396 140 H648 V190" + "".join(f" Q{648 - 21 * (2 * i + 1)} 214 {648 - 42 * (i + 1)} 190"
                                             for i in range(6)) + " Z", PINK)
    # a shelf with toy blocks
    b += rect(740, 560, 240, 18, WOOD, 6)
    for i, c in enumerate((CORAL, TEAL, BLUE)):
        b += rect(760 + i * 70, 500, 56, 60, c, 8)
    b += rect(795, 440, 56, 60, GOLD, 8)
    # the floor and a big rug
    b += rect(0, 640, 1024, 20, WHITE)
    b += floorboards(660, [730, 900], [[367, 657, 960], [], [260, 640]], floor)
    b += ellipse(512, 860, 450, 100, PURPLE)
    b += ellipse(512, 860, 370, 70, lilac)
    # the puzzle's three baskets, a cat in each
    cats = []
    for cx, basket, fur in ((222, PINK, orange), (512, BLUE, grey), (802, WOOD, WHITE)):
        b += path(f"M{cx - 100} 716 H{cx + 100} L{cx + 84} 836 Q{cx} 852 {cx - 84} 836 Z", basket)
        b += path(f"M{cx - 95} 756 H{cx + 95} M{cx - 89.5} 796 H{cx + 89.5}")
        b += rect(cx - 110, 694, 220, 26, basket, 12)
        if tidy:
            b += room_kitten(cx, 708, 0.95, fur, peek=True)
        cats.append(fur)
    # a ball on the floor
    b += circle(96, 940, 50, CORAL)
    b += path("M96 890 Q60 940 96 990 Q132 940 96 890 Z", WHITE)
    if not tidy:
        # the cats out of their baskets, sitting about the room
        b += "".join(room_kitten(x, y, s, fur) for fur, (x, y, s) in zip(cats, CHILDREN_MESS))
    return b, ""


# Where the cats sit when they are out of their baskets: feet and size.
CHILDREN_MESS = [(660, 905, 0.62), (367, 812, 0.55), (60, 800, 0.55)]


def room_attic(tidy):
    wall, slope, back, box, floor, cat = "#F3E6D6", "#D9C3AC", "#E6DDF5", "#E0A35E", "#D9A982", "#6E6A75"
    b = rect(0, 0, 1024, 730, wall)
    # the sloping roof, its rafters
    b += path("M0 0 H330 L0 440 Z", slope) + path("M1024 0 H694 L1024 440 Z", slope)
    b += path("M330 0 L0 440 V400 L300 0 Z", DARK_WOOD) + path("M694 0 L1024 440 V400 L724 0 Z", DARK_WOOD)
    b += path("M150 0 L0 200", extra=' stroke-width="3"') + path("M874 0 L1024 200", extra=' stroke-width="3"')
    # a round window
    b += circle(512, 210, 104, WHITE)
    b += circle(512, 210, 84, SKY)
    b += path("M420 258 Q480 228 530 250 Q570 236 604 250 V310 H420 Z", GREEN, ' clip-path="url(#glass)"')
    b += rect(505, 126, 14, 168, WHITE) + rect(428, 203, 168, 14, WHITE)
    # string lights between the rafters
    b += path("M330 24 Q512 74 694 24")
    for i, c in enumerate((GOLD, PINK, TEAL, GOLD, PINK, TEAL)):
        t = (i + 0.5) / 6
        x = 330 + 364 * t
        y = 24 + 2 * t * (1 - t) * 50 + 12
        b += path(f"M{x - 12:.1f} {y - 14:.1f} H{x + 12:.1f} V{y:.1f} Q{x + 16:.1f} {y + 26:.1f} {x:.1f} {y + 28:.1f} "
                  f"Q{x - 16:.1f} {y + 26:.1f} {x - 12:.1f} {y:.1f} Z", c)
    # a framed picture
    b += framed_picture(770, 330, 170, 130, 18, "M788 442 V410 Q830 376 860 402 Q890 384 922 400 V442 Z",
                        (894, 374, 14))
    # the cabinet and the puzzle's jars, boxes and tins on its shelves
    b += rect(100, 320, 380, 420, OAK, 10)
    b += rect(120, 340, 340, 380, back)
    b += rect(120, 466, 340, 18, OAK) + rect(120, 596, 340, 18, OAK)
    things = []
    for i, c in enumerate((PINK, GOLD, TEAL, BLUE)):
        x = 134 + i * 82
        things.append((rect(x, 386, 66, 80, c, 12) + rect(x - 4, 368, 74, 20, WHITE, 6), (x + 33, 417)))
    for i, c in enumerate((CORAL, PURPLE, GREEN)):
        x = 148 + i * 104
        things.append((rect(x, 506, 84, 90, c, 6) + rect(x, 530, 84, 22, WHITE), (x + 42, 551)))
    for i, c in enumerate((BLUE, PINK, GOLD, TEAL)):
        x = 134 + i * 82
        things.append((rect(x, 652, 66, 68, c, 8) + path(f"M{x} 686 H{x + 66}"), (x + 33, 686)))
    if tidy:
        b += "".join(thing for thing, _ in things)
    # a floor lamp
    b += ellipse(590, 736, 44, 12, DARK_WOOD)
    b += path("M590 730 V520", extra=' stroke-width="6"')
    b += path("M540 520 L556 450 H624 L640 520 Z", GOLD)
    # the trunk, a box on it with the kitten peeking
    b += room_kitten(800, 532, 0.8, cat, peek=True)
    b += path("M720 620 V540 H880 V620 Z", box)
    b += path("M720 540 L690 500 L740 500 Z M880 540 L910 500 L860 500 Z", box)
    b += rect(650, 610, 300, 130, DARK_WOOD, 14)
    b += path("M650 650 H950")
    b += rect(700, 610, 24, 130, GOLD) + rect(876, 610, 24, 130, GOLD)
    b += rect(784, 636, 32, 36, GOLD, 6)
    # the floor and a round rug
    b += rect(0, 730, 1024, 20, OAK)
    b += floorboards(750, [850, 950], [[300, 720], [140, 560, 880], [420, 820]], floor)
    b += ellipse(420, 900, 300, 66, TEAL)
    b += ellipse(420, 900, 220, 42, wall)
    if not tidy:
        b += "".join(strewn(thing, pivot, place, angle) for (thing, pivot), (place, angle) in zip(things, ATTIC_MESS))
    return b, '    <clipPath id="glass"><circle cx="512" cy="210" r="84"/></clipPath>\n'


# Where the cabinet's things lie about the attic: a thing's middle and its turn.
ATTIC_MESS = [((560, 752), 20), ((150, 762), -15), ((980, 756), 0), ((300, 420), 0), ((700, 786), 90),
              ((420, 770), -10), ((860, 574), 0), ((40, 776), 0), ((250, 780), 25), ((690, 576), -20),
              ((820, 786), 10)]


ROOMS = [room_bedroom, room_bathroom, room_greenhouse, room_kitchen, room_children, room_attic]


def room_drawing(level):
    """The room to paint: tidy, 1024 units square, one element to a line."""
    body, defs = ROOMS[level](True)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">\n'
            f'  <defs>\n{defs}  </defs>\n'
            f'  <g {STROKE}>\n{body}  </g>\n</svg>\n')


def map_room(level, state):
    """The map's band of the room: under dust sheets and greyed ("locked"), its things strewn about ("unlock") or
    tidy ("finish")."""
    body, defs = ROOMS[level](state != "unlock")
    top = MAP_BAND_TOPS[level]
    body = f'<defs>{defs}</defs><g {STROKE}>{body}</g>'
    if state == "locked":
        body = (f'<defs><filter id="grey"><feColorMatrix type="saturate" values="0.05"/></filter></defs>'
                f'<g filter="url(#grey)">{body}</g>'
                f'<rect width="1024" height="1024" fill="{PAPER}" fill-opacity="0.55"/>'
                f'<path transform="translate(0 {top})" d="M180,220 Q512,100 844,220 L900,580 Q512,640 124,580 Z" '
                f'fill="{CARD}" fill-opacity="0.8" stroke="{LINE}" stroke-width="6"/>')
    return svg(1008, 624, body, (0, top, 1024, MAP_BAND_HEIGHT))


# ---- the sky, the lawn, the clouds ------------------------------------------------------------------------------

def sky():
    return svg(1080, 1920, f'<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#BFE3FA"/>'
                           f'<stop offset="1" stop-color="{PAPER}"/></linearGradient></defs>'
                           f'<rect width="1080" height="1920" fill="url(#s)"/>')


def grass():
    flowers = "".join(f'<circle cx="{x}" cy="{170 + (x * 7) % 160}" r="12" fill="{[ACCENT, GOLD, CARD][x % 3]}"/>'
                      for x in range(40, 1080, 90))
    return svg(1080, 420, f'<path d="M0,80 Q270,20 540,70 Q810,120 1080,60 L1080,420 L0,420 Z" fill="#8CC860"/>'
                          f'<path d="M0,150 Q300,100 600,150 Q850,190 1080,140 L1080,420 L0,420 Z" fill="#6FB650"/>{flowers}')


def cloud(kind):
    shapes = {1: "M40,140 Q30,80 100,86 Q120,30 190,50 Q250,20 290,80 Q360,80 350,140 Z",
              2: "M30,120 Q40,70 100,80 Q140,40 200,70 Q260,70 260,120 Z",
              3: "M20,100 Q30,60 80,66 Q110,30 160,56 Q200,60 196,100 Z"}
    return svg(380, 170, f'<path d="{shapes[kind]}" fill="{CARD}"/>')


# ---- the tips and the rules -------------------------------------------------------------------------------------

def apartment(x, y, s):
    rooms = "".join(f'<rect x="{-150 + (i % 2) * 156}" y="{-300 + (i // 2) * 156}" width="144" height="144" rx="16" '
                    f'fill="{["#FCEFF3", "#EAF5FA", "#B7DDC2", "#FFE7C2", "#F6F8FF", "#EFE3D6"][i]}" stroke="{INK}" stroke-width="4"/>'
                    for i in range(6))
    return (f'<g transform="translate({x},{y}) scale({s})"><path d="M-190,-300 L0,-460 L190,-300 Z" fill="{ACCENT}" '
            f'stroke="{INK}" stroke-width="4"/><rect x="-170" y="-310" width="340" height="500" rx="20" fill="{CARD}" '
            f'stroke="{INK}" stroke-width="4"/>{rooms}</g>')


def new_tip():
    return svg(816, 600, f'<rect width="816" height="600" rx="40" fill="#DDF0FB"/>'
                         f'<path d="M0,470 Q408,420 816,470 L816,600 L0,600 Z" fill="#8CC860"/>'
                         + apartment(408, 480, 0.85) + kitten(640, 470, 0.9, CAT_COLOURS[0]))


def frame_tip():
    petals = "".join(f'<circle cx="{408 + 190 * math.cos(math.radians(a))}" cy="{300 + 190 * math.sin(math.radians(a))}" '
                     f'r="34" fill="{[ACCENT, GOLD, SUCCESS, SECOND][(a // 30) % 4]}" stroke="{INK}" stroke-width="3"/>'
                     for a in range(0, 360, 30))
    return svg(816, 600, f'<rect width="816" height="600" rx="40" fill="#FFF1D6"/>'
                         f'<circle cx="408" cy="300" r="190" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
                         f'<circle cx="408" cy="300" r="150" fill="{CARD}" stroke="{INK}" stroke-width="4"/>{petals}'
                         f'<path d="M300,170 L330,90 L370,150 Z M516,170 L486,90 L446,150 Z" fill="{ACCENT}" stroke="{INK}" stroke-width="4"/>'
                         + kitten(408, 300, 1.2, CAT_COLOURS[0], peek=True))


def rule(kind):
    body = f'<rect width="864" height="360" rx="32" fill="{PAPER}"/>'
    if kind == "day":  # one more room opens each day
        for i in range(4):
            x = 60 + i * 200
            body += (f'<rect x="{x}" y="70" width="160" height="200" rx="20" fill="{CARD}" stroke="{INK}" stroke-width="3"/>'
                     f'<rect x="{x}" y="70" width="160" height="48" rx="20" fill="{ACCENT}"/>'
                     f'<text x="{x + 80}" y="220" font-size="90" font-family="sans-serif" font-weight="bold" '
                     f'text-anchor="middle" fill="{INK}">{i + 1}</text>')
    elif kind == "play":  # tidy the room, then paint it
        body += (f'<rect x="60" y="60" width="300" height="240" rx="24" fill="#FCEFF3" stroke="{INK}" stroke-width="3"/>'
                 + "".join(f'<rect x="{100 + i * 26}" y="{250 - 60 - i * 8}" width="22" height="{60 + i * 8}" rx="4" '
                           f'fill="{BOOK_COLOURS[i]}"/>' for i in range(9))
                 + f'<path d="M400,180 L470,180 L470,150 L520,195 L470,240 L470,210 L400,210 Z" fill="{GOLD}"/>'
                 f'<rect x="560" y="60" width="240" height="240" rx="24" fill="{CARD}" stroke="{INK}" stroke-width="3"/>'
                 + "".join(f'<circle cx="{620 + (i % 3) * 60}" cy="{120 + (i // 3) * 60}" r="24" fill="{c}"/>'
                           for i, c in enumerate([ACCENT, SECOND, GOLD, SUCCESS, "#8A7BE0", "#FF8E8A", SECOND, GOLD, ACCENT])))
    elif kind == "frame":  # every room finished brings the frame
        body += apartment(200, 248, 0.5) + f'<path d="M360,180 L430,180 L430,150 L480,195 L430,240 L430,210 L360,210 Z" fill="{GOLD}"/>'
        body += (f'<circle cx="640" cy="190" r="120" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
                 f'<circle cx="640" cy="190" r="92" fill="{CARD}" stroke="{INK}" stroke-width="4"/>' + kitten(640, 190, 0.9, CAT_COLOURS[0], peek=True))
    elif kind == "tasks":  # three small tasks a day bring keys
        for i, (icon, keys) in enumerate((("app", 1), ("pic", 3), ("ad", 1))):
            y = 40 + i * 100
            body += (f'<rect x="60" y="{y}" width="560" height="80" rx="20" fill="{CARD}" stroke="{LINE}" stroke-width="4"/>'
                     f'<circle cx="110" cy="{y + 40}" r="26" fill="{[SECOND, ACCENT, GOLD][i]}"/>')
            for k in range(keys):
                body += key_shape(680 + k * 56, y + 40, 0.8)
    else:  # five keys open the next room
        for k in range(5):
            body += key_shape(100 + k * 70, 180, 1)
        body += f'<path d="M440,165 L500,165 L500,140 L550,180 L500,220 L500,195 L440,195 Z" fill="{GOLD}"/>'
        body += (f'<rect x="600" y="70" width="200" height="220" rx="24" fill="#FCEFF3" stroke="{INK}" stroke-width="3"/>'
                 f'<rect x="660" y="160" width="80" height="70" rx="12" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M675,160 L675,130 Q700,96 725,120" fill="none" stroke="{INK}" stroke-width="8"/>')
    return svg(864, 360, body)


def key_shape(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})" stroke="{INK}" stroke-width="3"><circle cx="0" cy="-14" r="16" fill="{GOLD}"/>'
            f'<circle cx="0" cy="-14" r="6" fill="{PAPER}"/><rect x="-5" y="0" width="10" height="34" fill="{GOLD}"/>'
            f'<rect x="5" y="20" width="12" height="7" fill="{GOLD}"/></g>')


# ---- each puzzle solved, from its own sprites -------------------------------------------------------------------

def sprite(game, name, x, y, flip=False):
    """The puzzle's sprite, centred on (x, y) in units of a hundredth of a world unit, y down."""
    text = (SPRITES / game / "art" / f"{name}.svg").read_text(encoding="utf-8")
    w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    inner = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", text.strip())
    view = re.search(r'viewBox="([^"]+)"', text).group(1)
    flip_t = f' transform="translate(0,{2 * y}) scale(1,-1)"' if flip else ""
    return (f'<g{flip_t}><svg x="{x - w / 2}" y="{y - h / 2}" width="{w}" height="{h}" viewBox="{view}">'
            f'{inner}</svg></g>')


def template(game):
    return (SPRITES / game / "prefab" / f"{game}_sub_engine_game_ctrl.xml").read_text(encoding="utf-8")


def completed(level):
    # Each drawn around the puzzle's centre, a world unit being 100 units, y down; framed to the picture.
    if level == 0:
        body = sprite("book", "shelf", 0, 20)
        widths = [0.62, 0.50, 0.70, 0.55, 0.66, 0.48, 0.60, 0.72, 0.52]
        heights = [1.30, 1.45, 1.60, 1.75, 1.90, 2.05, 2.20, 2.35, 2.50]
        x = -sum(widths) * 50 - 20
        for i, (w, h) in enumerate(zip(widths, heights)):
            x += w * 50 + 5
            body += sprite("book", f"book_{i}", x, -h * 50)
            x += w * 50
        box = (-400, -330, 800, 440)
    elif level == 1:
        body = sprite("jar", "jar_shelf", 0, -20) + sprite("jar", "jar_shelf", 0, 160)
        for i in range(12):
            row, col = divmod(i, 6)
            body += sprite("jar", f"jar_{i}", -250 + col * 100, -100 + row * 180)
        box = (-380, -230, 760, 460)
    elif level == 2:
        body = sprite("leaf", "leaf_branch", 0, -100)
        for i in range(12):
            body += sprite("leaf", f"leaf_{i}", -275 + i * 50, -50 + i * 2.5, flip=True)
        box = (-360, -200, 720, 360)
    elif level == 3:
        body = sprite("fruit", "berry_tray", 0, 0)
        for slot, pos, colour in re.findall(r'id="slot_(\d+)" layer="11" pos="([^"]+)" canMatchType="(\d)"',
                                            template("fruit")):
            x, y = (float(v) for v in pos.split())
            body += sprite("fruit", f"berry_slot_{colour}", x * 100, -y * 100)
            body += sprite("fruit", f"berry_{colour}", x * 100, -y * 100)
        box = (-300, -220, 600, 440)
    elif level == 4:
        body = ""
        for cat, pos in re.findall(r'id="basket_(\d+)" layer="11" pos="([^"]+)"', template("cat")):
            x, y = (float(v) for v in pos.split())
            body += sprite("cat", f"basket_{cat}", x * 100, -y * 100)
            body += sprite("cat", f"cat_{cat}", x * 100, -y * 100 - 10)
        box = (-360, -360, 720, 720)
    else:
        text = template("cupboard")
        body = "".join(sprite("cupboard", "cupboard_shelf", 0, -float(y) * 100)
                       for y in re.findall(r'name="Cul_shelf_\d" layer="10" pos="0 ([-\d.]+)"', text))
        places = dict(re.findall(r'id="place_(\d+)" layer="11" pos="([^"]+)"', text))
        right = {0: [0], 1: [1], 2: [2], 3: [3], 4: [4], 5: [5], 6: [6, 7, 8], 7: [9], 8: [10], 9: [11, 12, 13],
                 10: [14], 11: [15], 12: [16], 13: [17], 14: [18]}
        for place, pieces in right.items():
            x, y = (float(v) for v in places[str(place)].split())
            for k, piece in enumerate(pieces):
                body += sprite("cupboard", f"piece_{piece}", x * 100, -y * 100 - k * 40)
        box = (-460, -740, 920, 1420)
    w, h = box[2], box[3]
    return svg(round(w), round(h), f'<rect x="{box[0]}" y="{box[1]}" width="{w}" height="{h}" fill="{PAPER}"/>{body}',
               box)


# ---- the cat of the map -----------------------------------------------------------------------------------------

CAT = "#F2A65A"
CAT_PARTS = {
    # The home carousel's built-in banner: the apartment with its cat, on the banner's gold.
    "tidy_banner": svg(360, 360, apartment(170, 250, 0.5) + kitten(285, 292, 0.55, CAT_COLOURS[0])),
    "cat_body": svg(160, 100, f'<ellipse cx="80" cy="50" rx="74" ry="44" fill="{CAT}" stroke="{INK}" stroke-width="5"/>'
                              f'<path d="M40,20 Q50,50 40,80 M80,10 Q90,50 80,90" fill="none" stroke="#E08A40" stroke-width="8"/>'),
    "cat_head": svg(130, 120, f'<path d="M18,56 L14,8 L46,32 Q65,26 84,32 L116,8 L112,56 Q118,112 65,114 '
                              f'Q12,112 18,56 Z" fill="{CAT}" stroke="{INK}" stroke-width="5"/>'
                              f'<path d="M24,20 L38,34 L24,40 Z M106,20 L92,34 L106,40 Z" fill="#F7C9D6"/>'
                              f'<ellipse cx="46" cy="66" rx="7" ry="10" fill="{INK}"/><ellipse cx="84" cy="66" rx="7" ry="10" fill="{INK}"/>'
                              f'<path d="M58,82 L72,82 L65,90 Z" fill="{ACCENT}"/>'),
    "cat_leg": svg(30, 60, f'<rect x="3" y="3" width="24" height="54" rx="12" fill="{CAT}" stroke="{INK}" stroke-width="5"/>'),
    "cat_tail": svg(40, 110, f'<rect x="8" y="4" width="24" height="102" rx="12" fill="{CAT}" stroke="{INK}" stroke-width="5"/>'),
}


def cat_skeleton():
    """A side-on cat: body, head, four legs and a tail on a root at its feet."""
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 80},
             {"name": "head", "parent": "body", "x": 70, "y": 30},
             {"name": "tail", "parent": "body", "x": -70, "y": 10, "rotation": 30}]
    legs = {"leg_fl": (45, -40), "leg_fr": (30, -40), "leg_bl": (-45, -40), "leg_br": (-30, -40)}
    for name, (x, y) in legs.items():
        bones.append({"name": name, "parent": "body", "x": x, "y": y})
    slots = [{"name": "leg_fr", "bone": "leg_fr", "attachment": "cat_leg", "color": "#E9E2DA"},
             {"name": "leg_br", "bone": "leg_br", "attachment": "cat_leg", "color": "#E9E2DA"},
             {"name": "tail", "bone": "tail", "attachment": "cat_tail"},
             {"name": "body", "bone": "body", "attachment": "cat_body"},
             {"name": "leg_fl", "bone": "leg_fl", "attachment": "cat_leg"},
             {"name": "leg_bl", "bone": "leg_bl", "attachment": "cat_leg"},
             {"name": "head", "bone": "head", "attachment": "cat_head"}]
    attachments = {
        "body": {"cat_body": {"size": [160, 100]}},
        "head": {"cat_head": {"size": [130, 120], "y": 20}},
        "tail": {"cat_tail": {"size": [40, 110], "y": 50}},
    }
    for name in legs:
        attachments[name] = {"cat_leg": {"size": [30, 60], "y": -20}}
    step = 0.5
    walk_bones = {"body": {"translate": [[0, 0, 0], [step / 4, 0, 6], [step / 2, 0, 0], [3 * step / 4, 0, 6], [step, 0, 0]]},
                  "tail": {"rotate": [[0, 0], [step / 2, 15], [step, 0]]},
                  "head": {"rotate": [[0, 0], [step / 2, 4], [step, 0]]}}
    for name, phase in (("leg_fl", 0), ("leg_br", 0), ("leg_fr", 1), ("leg_bl", 1)):
        a = 28 if phase == 0 else -28
        walk_bones[name] = {"rotate": [[0, a], [step / 2, -a], [step, a]]}
    breathe = 2.0
    standby_bones = {"body": {"scale": [[0, 1, 1], [breathe / 2, 1.03, 1.05], [breathe, 1, 1]]},
                     "tail": {"rotate": [[0, 0], [breathe / 2, -20], [breathe, 0]]},
                     "head": {"rotate": [[0, 0], [breathe / 2, -5], [breathe, 0]]}}
    click = 1.0
    click_bones = {"head": {"rotate": [[0, 0], [0.15, 18], [0.3, -10], [0.45, 12], [0.7, 0]],
                            "scale": [[0, 1, 1], [0.15, 1.12, 1.12], [0.5, 1, 1]]},
                   "tail": {"rotate": [[0, 0], [0.2, 50], [0.4, -20], [0.6, 40], [click, 0]]},
                   "body": {"translate": [[0, 0, 0], [0.15, 0, 20, "OutQuad"], [0.35, 0, 0, "InQuad"], [click, 0, 0]]}}
    return {"atlas": {"image": "ui/atlas/tidy_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "clips": [{"name": "standby", "duration": breathe, "bones": standby_bones},
                      {"name": "walk", "duration": step, "bones": walk_bones},
                      {"name": "click", "duration": click, "bones": click_bones}]}


# ---- writing ----------------------------------------------------------------------------------------------------

def main():
    pack = pack_tool(sys.argv)
    PACKAGE.mkdir(parents=True, exist_ok=True)
    files = {}
    for level in range(6):
        for state in ("locked", "unlock", "finish"):
            files[f"{level}_{state}"] = map_room(level, state)
        files[f"{level}_completed"] = completed(level)
        (DRAWINGS / f"{ROOM_PICTURES[level]}.svg").write_text(room_drawing(level), encoding="utf-8")
    files.update({"list_bg": sky(), "bg_grass": grass(), "list_cloud1": cloud(1), "list_cloud2": cloud(2),
                  "list_cloud3": cloud(3), "vy_popup_img": new_tip(), "gameframe_popup_img": frame_tip(),
                  "gameinfo_img1": rule("day"), "gameinfo_img3": rule("play"), "gameinfo_img2": rule("frame"),
                  "gameinfoB_img1": rule("tasks"), "gameinfoB_img2": rule("keys")})
    for name, body in files.items():
        (PACKAGE / f"{name}.svg").write_text(body, encoding="utf-8")
    for name, body in CAT_PARTS.items():
        render(pack, body, ATLAS / f"{name}.png")
    (ROOT / "assets" / "skeletons" / "kitty_cat.json").write_text(json.dumps(cat_skeleton(), indent=1) + "\n",
                                                                  encoding="utf-8")


if __name__ == "__main__":
    main()
