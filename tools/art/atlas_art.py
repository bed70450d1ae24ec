#!/usr/bin/env python3
"""Draws the sprites of the UI atlases "ui_special" (achievement badges) and "ui_main" (achievement gems) as flat
SVG in the game's palette and renders each to PNG with rsvg-convert, into assets/ui/atlas/<atlas>/<sprite>.png.

The sprites carry the names that the achievement screens look them up by. Run it again after changing a drawing:

    tools/art/atlas_art.py            # from the repository's root
"""
import math
import pathlib
import subprocess
import tempfile

from art_kit import ROOT, CARD, INK, ACCENT, SECOND, GOLD, SUCCESS

OUT = ROOT / "assets" / "ui" / "atlas"

MEDALS = [ACCENT, SECOND, GOLD, SUCCESS]


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        out.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(out)


def petals(cx, cy, count, distance, rx, ry, fill, extra=""):
    return "".join(
        f'<ellipse cx="{cx}" cy="{cy - distance}" rx="{rx}" ry="{ry}" fill="{fill}" {extra} '
        f'transform="rotate({i * 360 / count:.1f} {cx} {cy})"/>' for i in range(count))


W = f'fill="{CARD}"'
def stroke(colour=CARD):
    return f'fill="none" stroke="{colour}" stroke-linecap="round" stroke-linejoin="round"'


S = stroke()

# Each symbol is drawn in white on the medallion, inside a box of about 112 around (128, 128).
SYMBOLS = {
    "crown": f'<path {W} d="M72 164 L72 100 L100 126 L128 88 L156 126 L184 100 L184 164 Z"/>'
             f'<rect x="72" y="170" width="112" height="16" rx="8" {W}/>'
             f'<circle cx="128" cy="140" r="9" fill="{GOLD}"/>',
    "calendar_check": f'<rect x="76" y="84" width="104" height="96" rx="16" {W}/>'
                      f'<rect x="76" y="84" width="104" height="26" rx="12" fill="{INK}" opacity="0.18"/>'
                      f'<path {stroke(SUCCESS)} stroke-width="12" d="M100 146 L120 164 L156 126"/>'
                      f'<rect x="96" y="72" width="12" height="26" rx="6" {W}/>'
                      f'<rect x="148" y="72" width="12" height="26" rx="6" {W}/>',
    "sun": f'<circle cx="128" cy="128" r="28" {W}/>' + "".join(
        f'<line x1="128" y1="78" x2="128" y2="62" {S} stroke-width="10" transform="rotate({i * 45} 128 128)"/>'
        for i in range(8)),
    "flame": f'<path {W} d="M128 70 C150 104 178 118 172 154 C168 180 148 192 128 192 C104 192 84 176 86 150 '
             f'C88 128 104 120 108 100 C118 116 122 124 128 130 C134 114 132 92 128 70 Z"/>'
             f'<path fill="{GOLD}" d="M128 142 C140 156 148 164 146 176 C144 186 136 190 128 190 C118 190 110 184 '
             f'110 174 C110 162 122 156 128 142 Z"/>',
    "save": f'<path {S} stroke-width="14" d="M128 72 L128 148 M100 122 L128 150 L156 122"/>'
            f'<path {S} stroke-width="14" d="M80 150 L80 180 L176 180 L176 150"/>',
    "share": f'<line x1="90" y1="128" x2="162" y2="90" {S} stroke-width="10"/>'
             f'<line x1="90" y1="128" x2="162" y2="166" {S} stroke-width="10"/>'
             f'<circle cx="90" cy="128" r="20" {W}/><circle cx="164" cy="88" r="20" {W}/>'
             f'<circle cx="164" cy="168" r="20" {W}/>',
    "bulb": f'<circle cx="128" cy="112" r="40" {W}/><rect x="108" y="138" width="40" height="26" rx="6" {W}/>'
            f'<rect x="110" y="170" width="36" height="10" rx="5" {W}/>'
            f'<rect x="116" y="184" width="24" height="8" rx="4" {W}/>'
            f'<path {stroke(GOLD)} stroke-width="6" d="M116 118 L128 130 L140 118"/>',
    "calendar_day": f'<rect x="76" y="84" width="104" height="96" rx="16" {W}/>'
                    f'<rect x="76" y="84" width="104" height="26" rx="12" fill="{INK}" opacity="0.18"/>'
                    f'<text x="128" y="168" font-family="Quicksand" font-weight="bold" font-size="52" '
                    f'text-anchor="middle" fill="{ACCENT}">1</text>'
                    f'<rect x="96" y="72" width="12" height="26" rx="6" {W}/>'
                    f'<rect x="148" y="72" width="12" height="26" rx="6" {W}/>',
    "play": f'<rect x="72" y="88" width="112" height="80" rx="18" {W}/>'
            f'<path fill="{SECOND}" d="M116 108 L148 128 L116 148 Z"/>',
    "star": f'<polygon {W} stroke="{CARD}" stroke-width="8" stroke-linejoin="round" '
            f'points="{star_points(128, 132, 60, 26)}"/>',
    "puzzle": f'<path {W} d="M80 96 L112 96 C108 84 112 72 124 72 C136 72 140 84 136 96 L168 96 L168 128 '
              f'C180 124 192 128 192 140 C192 152 180 156 168 152 L168 184 L80 184 L80 152 C92 156 104 152 104 140 '
              f'C104 128 92 124 80 128 Z"/>',
    "person": f'<circle cx="128" cy="100" r="28" {W}/>'
              f'<path {W} d="M76 186 C76 148 100 134 128 134 C156 134 180 148 180 186 Z"/>',
    "swan": f'<path {W} d="M150 86 C136 70 112 78 114 98 C116 116 138 120 138 140 C138 150 128 154 116 150 '
            f'C100 146 84 146 72 154 C84 184 120 190 148 182 C176 174 190 150 178 132 C170 120 156 124 150 110 '
            f'C146 100 156 96 150 86 Z"/>'
            f'<path fill="{GOLD}" d="M150 86 L170 92 L152 98 Z"/>'
            f'<circle cx="140" cy="88" r="4" fill="{INK}"/>',
    "flower": petals(128, 128, 5, 30, 20, 30, CARD) + f'<circle cx="128" cy="128" r="18" fill="{GOLD}"/>',
    "heart": f'<path {W} d="M128 184 C88 156 72 136 72 112 C72 92 88 78 106 78 C116 78 124 84 128 92 '
             f'C132 84 140 78 150 78 C168 78 184 92 184 112 C184 136 168 156 128 184 Z"/>',
    "quote": f'<path {W} d="M76 92 L176 92 C184 92 188 96 188 104 L188 152 C188 160 184 164 176 164 L120 164 '
             f'L96 186 L98 164 L80 164 C72 164 68 160 68 152 L68 104 C68 96 72 92 76 92 Z"/>'
             f'<circle cx="104" cy="128" r="9" fill="{ACCENT}"/><circle cx="128" cy="128" r="9" fill="{ACCENT}"/>'
             f'<circle cx="152" cy="128" r="9" fill="{ACCENT}"/>',
    "pin": f'<path {W} d="M128 192 C112 168 84 140 84 112 C84 86 104 68 128 68 C152 68 172 86 172 112 '
           f'C172 140 144 168 128 192 Z"/><circle cx="128" cy="112" r="18" fill="{SECOND}"/>',
    "leaf": f'<path {W} d="M80 176 C76 116 116 78 180 76 C182 140 144 180 80 176 Z"/>'
            f'<path {stroke(SUCCESS)} stroke-width="8" d="M84 172 C112 140 136 118 164 94"/>',
    "horn": f'<path {W} d="M128 64 L156 184 L100 184 Z"/>'
            f'<path {stroke(ACCENT)} stroke-width="7" d="M116 116 L142 108 M110 140 L148 130 M104 164 L154 152"/>',
    "gift": f'<rect x="76" y="116" width="104" height="70" rx="10" {W}/>'
            f'<rect x="70" y="100" width="116" height="24" rx="8" {W}/>'
            f'<rect x="120" y="100" width="16" height="86" fill="{ACCENT}"/>'
            f'<path {S} stroke-width="10" d="M128 100 C112 70 88 78 98 96 C104 104 120 102 128 100 '
            f'C136 102 152 104 158 96 C168 78 144 70 128 100"/>',
    "fish": f'<path {W} d="M70 128 C92 94 144 90 172 128 C144 166 92 162 70 128 Z"/>'
            f'<path {W} d="M168 128 L196 104 L196 152 Z"/><circle cx="98" cy="122" r="6" fill="{INK}"/>'
            f'<path {stroke(SECOND)} stroke-width="6" d="M60 190 C76 180 92 200 108 190 C124 180 140 200 156 190 '
            f'C172 180 188 200 200 190"/>',
    "mosaic": "".join(
        f'<rect x="{80 + c * 34}" y="{80 + r * 34}" width="28" height="28" rx="6" {W} '
        f'opacity="{(0.55, 1.0, 0.8)[(r + c) % 3]}"/>' for r in range(3) for c in range(3)),
    "apple": f'<path {W} d="M128 96 C110 82 76 88 76 126 C76 160 100 188 116 186 C122 186 124 182 128 182 '
             f'C132 182 134 186 140 186 C156 188 180 160 180 126 C180 88 146 82 128 96 Z"/>'
             f'<path {S} stroke-width="8" d="M128 96 C128 84 132 74 140 68"/>'
             f'<path fill="{SUCCESS}" d="M134 84 C144 66 166 66 172 72 C164 86 146 90 134 84 Z"/>',
    "dress": f'<path {W} d="M112 68 L144 68 L150 98 L138 112 L184 186 L72 186 L118 112 L106 98 Z"/>'
             f'<rect x="108" y="108" width="40" height="10" rx="5" fill="{ACCENT}"/>',
    "mandala": petals(128, 128, 8, 40, 12, 24, CARD) + petals(128, 128, 8, 20, 8, 14, CARD, 'opacity="0.8"')
               + f'<circle cx="128" cy="128" r="10" fill="{GOLD}"/>',
}

# The badges by the names the achievement screens use, each with its symbol.
BADGES = [
    ("_0016_皇冠填色大师", "crown"), ("_0011_累积登陆", "calendar_check"), ("_0008_一天内填完图", "sun"),
    ("_0004_连续登录", "flame"), ("_0009_保存", "save"), ("_0006_分享", "share"), ("_0003_道具使用", "bulb"),
    ("_0000_每日图片", "calendar_day"), ("_0005_动图-", "play"), ("_0015_星星完成特殊图", "star"),
    ("_0013_完成拼图", "puzzle"), ("_0002_角色", "person"), ("_0002_天鹅", "swan"), ("_0007_花", "flower"),
    ("_0017_爱心", "heart"), ("_0001_箴言", "quote"), ("_0004_地标", "pin"), ("_0005_自然分类", "leaf"),
    ("_0003_独角兽", "horn"), ("_0018_节日", "gift"), ("_0006_海洋", "fish"), ("_0010_马赛克", "mosaic"),
    ("_0000_食物", "apple"), ("_0001_时尚-裙子", "dress"), ("_0012_曼陀罗", "mandala"),
]

GEMS = [
    "Coloring Expert", "Welcome Back", "Old Hand", "Always in Mind", "Beauty Collector", "Sharing Art",
    "UNFETTERED", "Novelty Hunter", "True to Life", "A Riot of Color", "No One Less", "Crowded World",
    "Animal Land", "Blooming Age", "Live for Love", "Apothegm of Life", "Bon-Voyage", "Protect Nature", "Maverick",
    "Get Together", "Ebb-and-Flow", "Dare to Challenge", "Feast-Your-Eyes", "Always Switched-on", "Meditation Time",
]

def badge(index, symbol):
    colour = MEDALS[index % len(MEDALS)]
    tail = MEDALS[(index + 1) % len(MEDALS)]
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
        f'<path fill="{tail}" d="M84 176 L64 240 L94 226 L110 250 L124 190 Z"/>'
        f'<path fill="{tail}" d="M172 176 L192 240 L162 226 L146 250 L132 190 Z"/>'
        f'<circle cx="128" cy="124" r="104" fill="{INK}" opacity="0.08"/>'
        f'<circle cx="128" cy="120" r="104" fill="{colour}"/>'
        f'<circle cx="128" cy="120" r="88" fill="none" stroke="{CARD}" stroke-width="6" opacity="0.55"/>'
        f'<g transform="translate(0 -8)">{SYMBOLS[symbol]}</g>'
        '</svg>')


# Five cuts of gem, one flat shape each in the colour of its achievement's badge: a claimed tier's gem shows it, an
# unclaimed one is greyed by the screen.
def gem(index):
    cut = index % 5
    colour = MEDALS[index % len(MEDALS)]
    if cut == 0:
        shape = f'<polygon points="{star_points(64, 68, 58, 26)}"/>'
    elif cut == 1:
        shape = '<path d="M64 118 C28 92 10 72 10 48 C10 28 26 14 44 14 C54 14 60 20 64 28 C68 20 74 14 84 14 ' \
                'C102 14 118 28 118 48 C118 72 100 92 64 118 Z"/>'
    elif cut == 2:
        shape = '<circle cx="64" cy="64" r="56"/>'
    elif cut == 3:
        shape = '<polygon points="30,20 98,20 122,48 64,120 6,48"/>'
    else:
        shape = '<polygon points="64,6 114,35 114,93 64,122 14,93 14,35"/>'
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
        f'<g fill="{colour}" stroke="{colour}" stroke-width="6" stroke-linejoin="round">{shape}</g>'
        '</svg>')


def render(svg, target, size):
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as file:
        file.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(target), file.name], check=True)
    pathlib.Path(file.name).unlink()


def main():
    for i, (name, symbol) in enumerate(BADGES):
        render(badge(i, symbol), OUT / "ui_special" / f"{name}.png", 200)
    for i, name in enumerate(GEMS):
        render(gem(i), OUT / "ui_main" / f"{name}.png", 128)


if __name__ == "__main__":
    main()
