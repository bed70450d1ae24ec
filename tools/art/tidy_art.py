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
# The map shows the middle band of each room.
MAP_BAND = (0, 200, 1024, 634)
STROKE = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


# ---- the kitten, hidden in each room ----------------------------------------------------------------------------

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


# ---- the rooms --------------------------------------------------------------------------------------------------

def shell(wall, floor, pattern=""):
    return (f'<rect width="1024" height="1024" fill="{wall}"/>{pattern}'
            f'<rect y="760" width="1024" height="264" fill="{floor}"/>'
            f'<rect y="748" width="1024" height="16" fill="{CARD}"/>')


def window(x, y, w, h, sky="#CFE8F7"):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="12" fill="{CARD}"/>'
            f'<rect x="{x + 14}" y="{y + 14}" width="{w - 28}" height="{h - 28}" fill="{sky}"/>'
            f'<rect x="{x + w / 2 - 5}" y="{y + 14}" width="10" height="{h - 28}" fill="{CARD}"/>'
            f'<rect x="{x + 14}" y="{y + h / 2 - 5}" width="{w - 28}" height="10" fill="{CARD}"/>')


BOOK_COLOURS = ["#FF74A8", "#FF8E8A", "#FFA86B", "#FFC247", "#A6C368", "#4CC38A", "#5FB3C0", "#6C8CFF", "#8A7BE0"]
JAR_COLOURS = ["#FF8E8A", "#FFA86B", "#FFC247", "#5FB3C0", "#6C8CFF", "#8A7BE0"]
LEAF_COLOURS = ["#A6D36A", "#8CC860", "#C7C35A", "#E0B04E", "#EE8F4A", "#E06A4A"]
BERRY_COLOURS = ["#E0445E", "#8A5BD6", "#3F7FD9", "#F08A3C", "#4CC38A"]
CAT_COLOURS = ["#F2A65A", "#B9A7C8", "#8E8896", "#F7E3C8", "#6E6A75"]


def books(x, y, tidy):
    out = []
    if tidy:
        for i, c in enumerate(BOOK_COLOURS):
            h = 60 + i * 8
            out.append(f'<rect x="{x + i * 26}" y="{y - h}" width="22" height="{h}" rx="4" fill="{c}"/>')
    else:
        for i, c in enumerate(BOOK_COLOURS):
            a = (i * 47) % 80 - 40
            out.append(f'<rect x="{150 + i * 80}" y="{850 + (i % 3) * 40}" width="22" height="{60 + i * 8}" rx="4" '
                       f'fill="{c}" transform="rotate({a} {161 + i * 80} {880 + (i % 3) * 40})"/>')
    return "".join(out)


def room_bedroom(tidy):
    wallpaper = "".join(f'<circle cx="{x}" cy="{y}" r="10" fill="#F9D9E4"/>'
                        for x in range(60, 1024, 120) for y in range(80, 740, 120))
    body = shell("#FCEFF3", "#E8C9A8", wallpaper) + window(380, 220, 260, 220)
    body += (f'<rect x="80" y="560" width="420" height="200" rx="24" fill="#6C8CFF"/>'
             f'<rect x="60" y="470" width="40" height="300" rx="12" fill="#C98B5E"/>'
             f'<rect x="100" y="520" width="120" height="70" rx="24" fill="{CARD}"/>'
             f'<rect x="240" y="600" width="260" height="160" rx="20" fill="#9EB4FF"/>')
    body += (f'<rect x="700" y="300" width="260" height="24" fill="#C98B5E"/>'
             f'<rect x="700" y="460" width="260" height="24" fill="#C98B5E"/>'
             f'<rect x="700" y="620" width="260" height="140" rx="8" fill="#C98B5E"/>'
             f'<rect x="720" y="640" width="220" height="50" rx="8" fill="#E0A878"/>'
             f'<rect x="720" y="700" width="220" height="50" rx="8" fill="#E0A878"/>')
    body += books(712, 300, tidy) + (books(712, 460, True)[:0] if not tidy else "")
    body += f'<rect x="550" y="640" width="110" height="120" rx="10" fill="#C98B5E"/>'
    body += f'<path d="M560,560 L650,560 L630,500 L580,500 Z" fill="{GOLD}"/><rect x="600" y="560" width="10" height="80" fill="{MUTED}"/>'
    body += kitten(905, 400, 0.7, CAT_COLOURS[0], peek=True)
    return body


def room_bathroom(tidy):
    tiles = "".join(f'<rect x="{x}" y="{y}" width="60" height="60" fill="none" stroke="#CFE3EE" stroke-width="3"/>'
                    for x in range(0, 1024, 64) for y in range(0, 760, 64))
    body = shell("#EAF5FA", "#BFD9E6", tiles)
    body += (f'<rect x="60" y="560" width="480" height="210" rx="60" fill="{CARD}"/>'
             f'<rect x="90" y="540" width="420" height="40" rx="20" fill="#BDE3F6"/>'
             f'<circle cx="200" cy="530" r="30" fill="{CARD}"/><circle cx="260" cy="510" r="36" fill="{CARD}"/>'
             f'<rect x="620" y="200" width="240" height="260" rx="120" fill="#CFE8F7"/>'
             f'<rect x="600" y="520" width="300" height="20" fill="#C98B5E"/>'
             f'<rect x="600" y="640" width="300" height="20" fill="#C98B5E"/>')
    for row, shelf_y in enumerate((520, 640)):
        for i in range(6):
            c = JAR_COLOURS[i] if row == 0 else JAR_COLOURS[5 - i]
            if tidy:
                jx, jy, a = 612 + i * 48, shelf_y - 70, 0
            else:
                jx, jy, a = 130 + (i + row * 6) * 66, 830 + ((i + row) % 3) * 50, (i * 37 + row * 20) % 70 - 35
            fill = 20 + i * 8
            out = (f'<g transform="rotate({a} {jx + 18} {jy + 35})"><rect x="{jx}" y="{jy}" width="36" height="70" rx="10" '
                   f'fill="{CARD}"/><rect x="{jx + 4}" y="{jy + 66 - fill}" width="28" height="{fill}" rx="6" fill="{c}"/>'
                   f'<rect x="{jx + 2}" y="{jy - 12}" width="32" height="14" rx="4" fill="{MUTED}"/></g>')
            body += out
    body += kitten(300, 470, 0.55, CAT_COLOURS[1], peek=True)
    return body


def room_greenhouse(tidy):
    panes = "".join(f'<rect x="{x}" y="{y}" width="120" height="150" fill="#DFF3E4"/>'
                    for x in range(20, 1024, 136) for y in range(30, 740, 166))
    body = shell("#B7DDC2", "#C9A27E", panes)
    body += f'<path d="M100,180 Q512,120 924,180" fill="none" stroke="#8A6A4E" stroke-width="16"/>'
    for i in range(12):
        c = LEAF_COLOURS[i // 2]
        size = 40 + i * 4
        if tidy:
            lx, ly, a = 150 + i * 66, 190, 0
        else:
            lx, ly, a = 120 + i * 70, 840 + (i % 3) * 50, (i * 53) % 120 - 60
        body += (f'<path transform="translate({lx},{ly}) rotate({a})" '
                 f'd="M0,0 Q{size * 0.5},{size * 0.6} 0,{size * 1.6} Q{-size * 0.5},{size * 0.6} 0,0 Z" fill="{c}"/>')
    for i, x in enumerate((120, 380, 640, 860)):
        body += (f'<path d="M{x},640 L{x + 120},640 L{x + 100},760 L{x + 20},760 Z" fill="#E88B7A"/>'
                 f'<circle cx="{x + 60}" cy="600" r="60" fill="{["#4CC38A", "#8CC860", "#5FB3C0", "#A6C368"][i]}"/>')
    body += kitten(460, 670, 0.5, CAT_COLOURS[2], peek=True)
    return body


def room_kitchen(tidy):
    checks = "".join(f'<rect x="{x}" y="{y}" width="64" height="64" fill="#FFF1D6"/>'
                     for x in range(0, 1024, 128) for y in range(0, 760, 128))
    body = shell("#FFE7C2", "#D9B48F", checks) + window(120, 180, 240, 200)
    body += (f'<rect x="60" y="520" width="620" height="250" rx="12" fill="#6C8CFF"/>'
             f'<rect x="40" y="500" width="660" height="36" rx="10" fill="{CARD}"/>'
             f'<rect x="100" y="580" width="160" height="160" rx="12" fill="#9EB4FF"/>'
             f'<rect x="300" y="580" width="160" height="160" rx="12" fill="#9EB4FF"/>'
             f'<rect x="760" y="260" width="220" height="510" rx="24" fill="{CARD}"/>'
             f'<rect x="780" y="440" width="180" height="10" fill="{LINE}"/>'
             f'<rect x="940" y="320" width="12" height="80" rx="6" fill="{MUTED}"/>')
    body += f'<rect x="420" y="440" width="250" height="60" rx="20" fill="#C98B5E"/>'
    for i in range(15):
        colour = BERRY_COLOURS[i % 5]
        if tidy:
            bx, by = 445 + (i % 5) * 50, 455 + (i // 5) * 0 - (i // 5) * 16
        else:
            bx, by = 120 + i * 52, 820 + (i * 37) % 120
        body += f'<circle cx="{bx}" cy="{by}" r="16" fill="{colour}"/>'
    body += kitten(880, 250, 0.55, CAT_COLOURS[3], peek=True)
    return body


def room_children(tidy):
    stripes = "".join(f'<rect x="{x}" y="0" width="40" height="760" fill="#E8EEFF"/>' for x in range(0, 1024, 80))
    body = shell("#F6F8FF", "#F2C9A0", stripes) + window(400, 180, 220, 200)
    body += f'<ellipse cx="512" cy="880" rx="380" ry="90" fill="{ACCENT}"/><ellipse cx="512" cy="880" rx="280" ry="60" fill="#FF9EC4"/>'
    for i in range(9):
        size = 0.34 + i * 0.03
        colour = CAT_COLOURS[i % 5]
        if tidy:
            x, y = 110 + (i % 3) * 90 + (i // 3) * 300, 720 - (i % 3) * 0
            body += f'<rect x="{x - 42}" y="{y + 50}" width="84" height="40" rx="14" fill="{["#FF74A8", "#FFC247", "#4CC38A", "#6C8CFF", "#8A7BE0"][i % 5]}"/>'
            body += kitten(x, y, size, colour)
        else:
            body += kitten(90 + i * 100, 640 + (i % 2) * 110, size, colour)
    body += kitten(760, 250, 0.45, CAT_COLOURS[4], peek=True) if False else ""
    body += f'<rect x="740" y="420" width="220" height="24" fill="#C98B5E"/><circle cx="800" cy="400" r="26" fill="{GOLD}"/>'
    body += kitten(880, 410, 0.5, "#F2A65A", peek=True)
    return body


def room_attic(tidy):
    body = shell("#EFE3D6", "#B98E6A")
    body += f'<path d="M0,0 L300,0 L0,420 Z" fill="#D9C3AC"/><path d="M1024,0 L724,0 L1024,420 Z" fill="#D9C3AC"/>'
    body += f'<circle cx="512" cy="210" r="110" fill="{CARD}"/><circle cx="512" cy="210" r="90" fill="#CFE8F7"/>'
    body += (f'<rect x="120" y="380" width="420" height="390" rx="12" fill="#C98B5E"/>'
             f'<rect x="140" y="400" width="380" height="350" fill="#E0A878"/>'
             f'<rect x="140" y="520" width="380" height="16" fill="#C98B5E"/>'
             f'<rect x="140" y="640" width="380" height="16" fill="#C98B5E"/>')
    shapes = []
    for i in range(12):
        colour = [ACCENT, SECOND, GOLD, SUCCESS, "#8A7BE0", "#FF8E8A"][i % 6]
        if tidy:
            x, y = 170 + (i % 4) * 90, 470 + (i // 4) * 120
        else:
            x, y = 90 + i * 72, 850 + (i % 3) * 40
        shapes.append(f'<rect x="{x - 24}" y="{y - 30}" width="48" height="50" rx="12" fill="{colour}"/>'
                      f'<path d="M{x + 24},{y - 20} q18,8 0,26" fill="none" stroke="{colour}" stroke-width="8"/>')
    body += "".join(shapes)
    body += f'<rect x="640" y="600" width="300" height="170" rx="20" fill="#8A6A4E"/><rect x="640" y="640" width="300" height="20" fill="{GOLD}"/>'
    body += kitten(700, 560, 0.45, CAT_COLOURS[0], peek=True)
    return body


ROOMS = [room_bedroom, room_bathroom, room_greenhouse, room_kitchen, room_children, room_attic]


def room_svg(level, state, view=None, width=1024, height=1024):
    body = f'<g {STROKE}>{ROOMS[level](state != "unlock")}</g>'
    if state == "locked":
        body = (f'<defs><filter id="grey"><feColorMatrix type="saturate" values="0.05"/></filter></defs>'
                f'<g filter="url(#grey)">{body}</g><rect width="1024" height="1024" fill="{PAPER}" fill-opacity="0.55"/>'
                f'<path d="M180,420 Q512,300 844,420 L900,780 Q512,840 124,780 Z" fill="{CARD}" fill-opacity="0.8" '
                f'stroke="{LINE}" stroke-width="6"/>')
    return svg(width, height, body, view)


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
            files[f"{level}_{state}"] = room_svg(level, state, MAP_BAND, 1008, 624)
        files[f"{level}_completed"] = completed(level)
        (DRAWINGS / f"{ROOM_PICTURES[level]}.svg").write_text(room_svg(level, "finish"), encoding="utf-8")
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
