#!/usr/bin/env python3
"""Draws the egg game's art as flat SVG in the palette, into content/packages/easter_egg/:

- the egg in each colour ("easterEgg_2024_color0", the plain egg, to "easterEgg_2024_color10"), its light and shade
  ("easter_egg_frame"), the patterns ("easterEgg_2024_pattern1" to 8) and the expressions ("easterEgg_2024_emoji1"
  to 10), all on one 1024 square in which the egg stands 940 high and 0.826 times as wide;
- the backgrounds of the four eggs ("easter_egg_bg_0" to 3) and their decorations ("easter_egg_deco_0" to 3);
- the twelve stickers ("easter_sticker_0" to 11) and the celebration of a finished egg ("easter_egg_confetti");
- the small eggs of the expression and pattern choices ("egg_thumb_emoji1", "egg_thumb_pattern1", ...).

Run it again after changing a drawing, from the repository's root:

    tools/art/egg_art.py
"""
import math

from art_kit import ROOT, PAPER, CARD, INK, ACCENT, SECOND, GOLD, SUCCESS, svg

OUT = ROOT / "content" / "packages" / "easter_egg"

BLUSH, SKY, BUTTER, MINT, LILAC = "#FFD6E6", "#DCE4FF", "#FFEBC2", "#CFF0DF", "#E6DEFF"

# The choices of the colour row, in order; the plain egg comes first as colour 0.
PLAIN = "#F3ECE2"
COLOURS = [ACCENT, SECOND, GOLD, SUCCESS, "#B9A4FF", "#FF9A7A", "#8FD3FF", "#9BE3C4", "#FFE08A", "#F7B2CF"]

SIZE = 1024
THUMB = 160
C = SIZE / 2
EGG_H = 940
EGG_W = EGG_H * 0.826


def egg_path(cx=C, cy=C, h=EGG_H, w=EGG_W):
    """An egg standing on its round end, pointed a little at the top, centred on (cx, cy)."""
    rx, ry = w / 2, h / 2
    top, bottom = cy - ry, cy + ry
    widest = cy + ry * 0.13
    return (f"M{cx:.1f},{top:.1f} C{cx + rx * 0.55:.1f},{top:.1f} {cx + rx:.1f},{cy - ry * 0.42:.1f} "
            f"{cx + rx:.1f},{widest:.1f} C{cx + rx:.1f},{cy + ry * 0.62:.1f} {cx + rx * 0.55:.1f},{bottom:.1f} "
            f"{cx:.1f},{bottom:.1f} C{cx - rx * 0.55:.1f},{bottom:.1f} {cx - rx:.1f},{cy + ry * 0.62:.1f} "
            f"{cx - rx:.1f},{widest:.1f} C{cx - rx:.1f},{cy - ry * 0.42:.1f} {cx - rx * 0.55:.1f},{top:.1f} "
            f"{cx:.1f},{top:.1f} Z")


def clipped(body, key):
    return (f'<clipPath id="{key}"><path d="{egg_path()}"/></clipPath>'
            f'<g clip-path="url(#{key})">{body}</g>')


def write(name, text):
    (OUT / f"{name}.svg").write_text(text)


# ---- The egg

def colour_egg(fill):
    return svg(SIZE, SIZE, f'<path d="{egg_path()}" fill="{fill}"/>')


def frame():
    light = (f'<path d="M300,210 C360,140 430,110 480,104 C420,150 372,210 340,300 C320,360 312,420 314,470 '
             f'C286,400 270,290 300,210 Z" fill="{CARD}" fill-opacity="0.55"/>'
             f'<circle cx="356" cy="540" r="22" fill="{CARD}" fill-opacity="0.45"/>')
    shade = (f'<path d="M900,560 C900,800 730,982 512,982 C420,982 330,950 262,890 C360,930 470,936 570,900 '
             f'C740,838 850,700 880,520 Z" fill="{INK}" fill-opacity="0.10"/>')
    rim = f'<path d="{egg_path()}" fill="none" stroke="{INK}" stroke-opacity="0.12" stroke-width="10"/>'
    return svg(SIZE, SIZE, clipped(light + shade, "f") + rim)


# ---- Patterns, white and soft so that they sit on every colour

def band(y, height, body):
    return f'<g transform="translate(0 {y})">{body}</g>'


def zigzag(y, amp=40, step=80, width=36, colour=CARD, opacity=0.9):
    points = " ".join(f"{x},{y + (amp if i % 2 else -amp)}" for i, x in enumerate(range(0, SIZE + step, step)))
    return (f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-opacity="{opacity}" '
            f'stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>')


def flower(x, y, r, petal, centre, opacity=1.0):
    petals = "".join(
        f'<circle cx="{x + r * math.cos(a):.1f}" cy="{y + r * math.sin(a):.1f}" r="{r * 0.62:.1f}" fill="{petal}"/>'
        for a in (i * math.tau / 5 - math.pi / 2 for i in range(5)))
    return f'<g fill-opacity="{opacity}">{petals}<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="{centre}"/></g>'


def star(x, y, r, fill, opacity=1.0):
    pts = []
    for i in range(10):
        a = i * math.pi / 5 - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" fill-opacity="{opacity}" stroke-linejoin="round"/>'


def heart(x, y, s, fill, opacity=1.0):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0,30 C-40,0 -50,-30 -28,-44 C-14,-52 -4,-44 0,-34 '
            f'C4,-44 14,-52 28,-44 C50,-30 40,0 0,30 Z" fill="{fill}" fill-opacity="{opacity}"/>')


def patterns():
    white = CARD
    out = []
    # 1: three zigzag bands.
    out.append(zigzag(300) + zigzag(560, width=44) + zigzag(800))
    # 2: polka dots in rows.
    dots = ""
    for row, y in enumerate(range(110, 1000, 120)):
        for x in range(60 + (row % 2) * 60, SIZE, 120):
            dots += f'<circle cx="{x}" cy="{y}" r="30" fill="{white}" fill-opacity="0.85"/>'
    out.append(dots)
    # 3: broad diagonal stripes.
    stripes = "".join(f'<rect x="{x}" y="-300" width="70" height="1700" fill="{white}" fill-opacity="0.6" '
                      f'transform="rotate(30 512 512)"/>' for x in range(-500, 1600, 170))
    out.append(stripes)
    # 4: a garland of flowers round the middle and small ones above and below.
    garland = "".join(flower(x, 560, 46, white, GOLD) for x in range(80, SIZE, 150))
    garland += "".join(flower(x, 300, 28, white, ACCENT, 0.9) for x in range(150, SIZE, 180))
    garland += "".join(flower(x, 820, 28, white, SECOND, 0.9) for x in range(60, SIZE, 180))
    out.append(f'<rect x="0" y="500" width="{SIZE}" height="120" fill="{white}" fill-opacity="0.35"/>' + garland)
    # 5: stars scattered.
    stars = ""
    for i in range(26):
        x = (i * 397) % 900 + 60
        y = (i * 233) % 880 + 70
        stars += star(x, y, 26 + (i % 3) * 14, white, 0.9)
    out.append(stars)
    # 6: waves.
    waves = ""
    for y in range(140, 1000, 130):
        d = f"M-40,{y} " + " ".join(f"Q{x + 60},{y - 50} {x + 120},{y} T{x + 240},{y}" for x in range(-40, SIZE, 240))
        waves += f'<path d="{d}" fill="none" stroke="{white}" stroke-opacity="0.85" stroke-width="28" ' \
                 f'stroke-linecap="round"/>'
    out.append(waves)
    # 7: hearts in rows.
    hearts = ""
    for row, y in enumerate(range(150, 1000, 150)):
        for x in range(70 + (row % 2) * 80, SIZE, 160):
            hearts += heart(x, y, 0.9, white, 0.85)
    out.append(hearts)
    # 8: a belt of diamonds between two stripes, and dots round it.
    belt = f'<rect x="0" y="470" width="{SIZE}" height="180" fill="{white}" fill-opacity="0.5"/>'
    belt += "".join(f'<polygon points="{x},490 {x + 45},560 {x},630 {x - 45},560" fill="{white}"/>'
                    for x in range(40, SIZE + 60, 110))
    belt += f'<rect x="0" y="420" width="{SIZE}" height="26" fill="{white}"/>'
    belt += f'<rect x="0" y="674" width="{SIZE}" height="26" fill="{white}"/>'
    belt += "".join(f'<circle cx="{x}" cy="{y}" r="16" fill="{white}" fill-opacity="0.8"/>'
                    for y in (300, 820) for x in range(80, SIZE, 120))
    out.append(belt)
    return out


# ---- Expressions: eyes, mouth and cheeks near the middle of the egg

EY = 520   # the eyes' line
MY = 640   # the mouth's middle


def eyes_round(r=34):
    return "".join(f'<circle cx="{x}" cy="{EY}" r="{r}" fill="{INK}"/><circle cx="{x + 11}" cy="{EY - 12}" r="10" '
                   f'fill="{CARD}"/>' for x in (412, 612))


def cheeks(opacity=0.55):
    return "".join(f'<ellipse cx="{x}" cy="{EY + 80}" rx="48" ry="28" fill="{ACCENT}" fill-opacity="{opacity}"/>'
                   for x in (340, 684))


def stroke(d, width=18):
    return f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linecap="round" ' \
           f'stroke-linejoin="round"/>'


def expressions():
    smile = stroke(f"M452,{MY - 10} Q512,{MY + 50} 572,{MY - 10}")
    out = []
    out.append(eyes_round() + cheeks() + smile)                                               # 1 happy
    out.append(stroke(f"M380,{EY} Q412,{EY - 34} 444,{EY}") + stroke(f"M580,{EY} Q612,{EY - 34} 644,{EY}")
               + cheeks() + smile)                                                              # 2 joyful
    out.append(eyes_round() + stroke(f"M580,{EY} Q612,{EY - 30} 644,{EY}").replace(str(EY - 30), str(EY - 30))
               .replace(f"M580,{EY} ", f"M580,{EY} ") + cheeks() + smile)                      # 3 wink
    out[-1] = (f'<circle cx="412" cy="{EY}" r="34" fill="{INK}"/><circle cx="423" cy="{EY - 12}" r="10" '
               f'fill="{CARD}"/>' + stroke(f"M580,{EY} Q612,{EY - 34} 644,{EY}") + cheeks() + smile)
    out.append(eyes_round(28) + f'<ellipse cx="512" cy="{MY + 10}" rx="34" ry="42" fill="{INK}"/>'
               f'<ellipse cx="512" cy="{MY + 24}" rx="20" ry="18" fill="{ACCENT}"/>')             # 4 surprised
    out.append(stroke(f"M380,{EY + 6} Q412,{EY + 30} 444,{EY + 6}") + stroke(f"M580,{EY + 6} Q612,{EY + 30} 644,{EY + 6}")
               + cheeks(0.4) + stroke(f"M486,{MY + 10} Q512,{MY + 26} 538,{MY + 10}", 14))      # 5 sleepy
    out.append(heart(412, EY + 6, 1.15, ACCENT) + heart(612, EY + 6, 1.15, ACCENT) + smile)   # 6 in love
    out.append(eyes_round() + cheeks() + smile
               + f'<path d="M492,{MY + 16} Q512,{MY + 80} 532,{MY + 16} Z" fill="{ACCENT}"/>')   # 7 cheeky
    out.append(stroke(f"M380,{EY} Q412,{EY - 34} 444,{EY}") + stroke(f"M580,{EY} Q612,{EY - 34} 644,{EY}")
               + f'<path d="M440,{MY - 20} Q512,{MY - 20} 584,{MY - 20} Q574,{MY + 70} 512,{MY + 70} '
               f'Q450,{MY + 70} 440,{MY - 20} Z" fill="{INK}"/>'
               f'<path d="M470,{MY + 40} Q512,{MY + 20} 554,{MY + 40} Q540,{MY + 68} 512,{MY + 68} '
               f'Q484,{MY + 68} 470,{MY + 40} Z" fill="{ACCENT}"/>' + cheeks())                # 8 laughing
    out.append(f'<rect x="350" y="{EY - 46}" width="130" height="82" rx="30" fill="{INK}"/>'
               f'<rect x="544" y="{EY - 46}" width="130" height="82" rx="30" fill="{INK}"/>'
               f'<rect x="470" y="{EY - 26}" width="84" height="18" fill="{INK}"/>'
               f'<path d="M372,{EY - 30} L420,{EY - 30}" stroke="{CARD}" stroke-opacity="0.6" stroke-width="12" '
               f'stroke-linecap="round"/>' + stroke(f"M462,{MY} Q520,{MY + 36} 566,{MY - 12}"))  # 9 cool
    out.append(star(412, EY, 46, GOLD) + star(612, EY, 46, GOLD) + cheeks() + smile)           # 10 starry
    return out


# ---- Backgrounds and decorations of the four eggs

SCENES = [  # sky, far hills, near hills, flowers
    (BLUSH, "#FFC3DA", "#FFE3EE", ACCENT),
    (SKY, "#C4D1FF", "#E8EEFF", SECOND),
    (BUTTER, "#FFE0A0", "#FFF3D6", GOLD),
    (MINT, "#AEE6CA", "#E3F7EC", SUCCESS),
]


def background(index):
    sky, far, near, accent = SCENES[index]
    body = f'<rect width="1080" height="1920" fill="{sky}"/>'
    body += f'<rect width="1080" height="1920" fill="{PAPER}" fill-opacity="0.35"/>'
    for i in range(7):
        x = (i * 331 + index * 97) % 1000 + 40
        y = (i * 211 + index * 53) % 700 + 180
        body += f'<circle cx="{x}" cy="{y}" r="{10 + (i % 3) * 6}" fill="{CARD}" fill-opacity="0.7"/>'
    body += f'<path d="M0,1380 C240,1260 420,1300 600,1360 C780,1420 930,1300 1080,1320 L1080,1920 L0,1920 Z" ' \
            f'fill="{far}"/>'
    body += f'<path d="M0,1520 C200,1460 380,1500 560,1540 C760,1584 900,1500 1080,1510 L1080,1920 L0,1920 Z" ' \
            f'fill="{near}"/>'
    for i in range(9):
        x = 60 + i * 120 + (index * 30) % 60
        y = 1600 + (i * 67) % 180
        body += flower(x, y, 16, CARD if i % 2 else accent, GOLD if i % 2 else CARD, 0.9)
    return svg(540, 960, body, "0 0 1080 1920")


def cloud(x, y, s, colour=CARD, opacity=0.95):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="{colour}" fill-opacity="{opacity}">'
            f'<circle cx="-40" cy="10" r="40"/><circle cx="10" cy="-14" r="52"/><circle cx="60" cy="12" r="36"/>'
            f'<rect x="-80" y="10" width="176" height="40" rx="20"/></g>')


def tulip(x, y, s, colour):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M0,0 L0,120" stroke="{SUCCESS}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M0,90 C-40,60 -56,40 -60,20 C-30,30 -10,50 0,80 Z" fill="{SUCCESS}"/>'
            f'<path d="M-34,-20 L-34,-70 L-12,-46 L0,-76 L12,-46 L34,-70 L34,-20 C34,10 -34,10 -34,-20 Z" '
            f'fill="{colour}"/></g>')


def decoration(index):
    """What stands round egg `index` in its area: drawn on the area's 990 square, the egg in the middle."""
    body = ""
    if index == 0:
        body += tulip(70, 800, 1.1, ACCENT) + tulip(150, 860, 0.8, GOLD) + tulip(920, 810, 1.1, SECOND)
        body += tulip(850, 870, 0.8, ACCENT)
    elif index == 1:
        body += cloud(150, 200, 1.1) + cloud(850, 300, 0.9) + cloud(120, 620, 0.7)
    elif index == 2:
        body += f'<g transform="translate(160 170)">' + "".join(
            f'<rect x="-8" y="-120" width="16" height="56" rx="8" fill="{GOLD}" transform="rotate({a})"/>'
            for a in range(0, 360, 45)) + f'<circle r="54" fill="{GOLD}"/></g>'
        body += star(850, 220, 40, CARD, 0.9) + star(880, 640, 28, GOLD, 0.9) + star(110, 600, 30, CARD, 0.9)
    else:
        grass = "".join(f'<path d="M{x},980 Q{x + 14},{900 - (x % 3) * 20} {x + 28},980 Z" fill="{SUCCESS}"/>'
                        for x in range(0, 990, 34))
        body += grass + flower(140, 860, 30, CARD, GOLD) + flower(860, 880, 26, ACCENT, CARD)
        body += butterfly(830, 230, 1.0, SECOND)
    return svg(990, 990, body)


# ---- Stickers: a drawing with a white rim, as a sticker has

def butterfly(x, y, s, colour):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cx="-40" cy="-22" rx="44" ry="36" fill="{colour}"/>'
            f'<ellipse cx="40" cy="-22" rx="44" ry="36" fill="{colour}"/>'
            f'<ellipse cx="-30" cy="30" rx="30" ry="26" fill="{ACCENT}"/>'
            f'<ellipse cx="30" cy="30" rx="30" ry="26" fill="{ACCENT}"/>'
            f'<rect x="-8" y="-50" width="16" height="100" rx="8" fill="{INK}"/>'
            f'<path d="M-4,-50 Q-20,-80 -34,-84 M4,-50 Q20,-80 34,-84" stroke="{INK}" stroke-width="6" fill="none" '
            f'stroke-linecap="round"/></g>')


def sticker_body(index):
    c = 150
    if index == 0:  # chick
        return (f'<ellipse cx="{c}" cy="{c + 20}" rx="92" ry="86" fill="{GOLD}"/>'
                f'<circle cx="{c - 30}" cy="{c}" r="11" fill="{INK}"/><circle cx="{c + 30}" cy="{c}" r="11" '
                f'fill="{INK}"/><path d="M{c - 18},{c + 24} L{c + 18},{c + 24} L{c},{c + 46} Z" fill="#FF9A7A"/>'
                f'<path d="M{c - 10},{c - 66} Q{c},{c - 96} {c + 10},{c - 66}" fill="{GOLD}"/>'
                f'<ellipse cx="{c - 62}" cy="{c + 34}" rx="24" ry="34" fill="#FFB23A"/>')
    if index == 1:  # bunny
        return (f'<ellipse cx="{c - 40}" cy="{c - 70}" rx="26" ry="70" fill="{CARD}"/>'
                f'<ellipse cx="{c + 40}" cy="{c - 70}" rx="26" ry="70" fill="{CARD}"/>'
                f'<ellipse cx="{c - 40}" cy="{c - 70}" rx="12" ry="50" fill="{BLUSH}"/>'
                f'<ellipse cx="{c + 40}" cy="{c - 70}" rx="12" ry="50" fill="{BLUSH}"/>'
                f'<circle cx="{c}" cy="{c + 30}" r="86" fill="{CARD}"/>'
                f'<circle cx="{c - 30}" cy="{c + 16}" r="10" fill="{INK}"/><circle cx="{c + 30}" cy="{c + 16}" '
                f'r="10" fill="{INK}"/><ellipse cx="{c}" cy="{c + 44}" rx="12" ry="9" fill="{ACCENT}"/>')
    if index == 2:
        return flower(c, c, 62, ACCENT, GOLD)
    if index == 3:
        return tulip(c, c + 10, 1.6, "#B9A4FF")
    if index == 4:
        return butterfly(c, c, 1.3, SECOND)
    if index == 5:  # carrot
        return (f'<path d="M{c - 40},{c - 40} L{c + 40},{c - 40} L{c},{c + 110} Z" fill="#FF9A7A" '
                f'stroke-linejoin="round"/><path d="M{c},{c - 40} Q{c - 40},{c - 100} {c - 50},{c - 110} '
                f'M{c},{c - 40} Q{c},{c - 110} {c + 8},{c - 120} M{c},{c - 40} Q{c + 40},{c - 100} {c + 52},{c - 104}" '
                f'stroke="{SUCCESS}" stroke-width="18" fill="none" stroke-linecap="round"/>')
    if index == 6:  # basket
        return (f'<path d="M{c - 80},{c - 10} Q{c},{c - 130} {c + 80},{c - 10}" stroke="#C98B5A" stroke-width="18" '
                f'fill="none"/><path d="M{c - 100},{c - 10} L{c + 100},{c - 10} L{c + 76},{c + 90} L{c - 76},'
                f'{c + 90} Z" fill="#E0A574"/><rect x="{c - 100}" y="{c - 14}" width="200" height="26" rx="13" '
                f'fill="#C98B5A"/><ellipse cx="{c - 30}" cy="{c - 20}" rx="26" ry="34" fill="{ACCENT}"/>'
                f'<ellipse cx="{c + 26}" cy="{c - 24}" rx="26" ry="34" fill="{SECOND}"/>')
    if index == 7:  # bow
        return (f'<path d="M{c},{c} L{c - 100},{c - 60} L{c - 100},{c + 60} Z" fill="{ACCENT}" '
                f'stroke="{ACCENT}" stroke-width="20" stroke-linejoin="round"/>'
                f'<path d="M{c},{c} L{c + 100},{c - 60} L{c + 100},{c + 60} Z" fill="{ACCENT}" '
                f'stroke="{ACCENT}" stroke-width="20" stroke-linejoin="round"/><circle cx="{c}" cy="{c}" r="30" '
                f'fill="#FF4F93"/>')
    if index == 8:  # sun
        return (f'<g transform="translate({c} {c})">' + "".join(
            f'<rect x="-10" y="-112" width="20" height="44" rx="10" fill="{GOLD}" transform="rotate({a})"/>'
            for a in range(0, 360, 40)) + f'<circle r="62" fill="{GOLD}"/><circle cx="-20" cy="-8" r="8" fill="{INK}"/>'
                f'<circle cx="20" cy="-8" r="8" fill="{INK}"/><path d="M-20,16 Q0,34 20,16" stroke="{INK}" '
                f'stroke-width="8" fill="none" stroke-linecap="round"/></g>')
    if index == 9:  # rainbow
        arcs = "".join(f'<path d="M{c - r},{c + 50} A{r},{r} 0 0 1 {c + r},{c + 50}" stroke="{col}" '
                       f'stroke-width="24" fill="none"/>'
                       for r, col in ((104, ACCENT), (80, GOLD), (56, SUCCESS), (32, SECOND)))
        return arcs + cloud(c - 96, c + 46, 0.5) + cloud(c + 96, c + 46, 0.5)
    if index == 10:  # ladybird
        return (f'<circle cx="{c}" cy="{c - 74}" r="34" fill="{INK}"/><ellipse cx="{c}" cy="{c + 16}" rx="92" '
                f'ry="86" fill="#FF6B6B"/><rect x="{c - 5}" y="{c - 70}" width="10" height="172" fill="{INK}"/>'
                + "".join(f'<circle cx="{c + dx}" cy="{c + dy}" r="18" fill="{INK}"/>'
                          for dx, dy in ((-44, -10), (44, -10), (-50, 50), (50, 50), (-20, 80), (20, 80))))
    return heart(c, c + 10, 2.4, ACCENT) + star(c + 70, c - 70, 34, GOLD)  # 11 heart


def sticker(index):
    body = sticker_body(index)
    rim = f'<g stroke="{CARD}" stroke-width="26" stroke-linejoin="round" fill="{CARD}">{body}</g>'
    shadow = f'<g transform="translate(0 8)" opacity="0.12"><g stroke="{INK}" stroke-width="26" ' \
             f'stroke-linejoin="round" fill="{INK}">{body}</g></g>'
    return svg(300, 300, shadow + rim + body)


def confetti():
    body = ""
    colours = [ACCENT, SECOND, GOLD, SUCCESS, "#B9A4FF"]
    for i in range(60):
        a = i * 2.39996
        r = 220 + (i * 37) % 300
        x, y = 540 + r * math.cos(a), 540 + r * math.sin(a)
        col = colours[i % len(colours)]
        if i % 3 == 0:
            body += star(x, y, 22, col)
        elif i % 3 == 1:
            body += f'<rect x="{x - 9:.1f}" y="{y - 20:.1f}" width="18" height="40" rx="9" fill="{col}" ' \
                    f'transform="rotate({(i * 47) % 180} {x:.1f} {y:.1f})"/>'
        else:
            body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="13" fill="{col}"/>'
    return svg(1080, 1080, body)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("easterEgg_2024_color0", colour_egg(PLAIN))
    for i, colour in enumerate(COLOURS):
        write(f"easterEgg_2024_color{i + 1}", colour_egg(colour))
    write("easter_egg_frame", frame())
    view = f"0 0 {SIZE} {SIZE}"
    shading = frame().split(">", 1)[1].rsplit("</svg>", 1)[0]
    for i, body in enumerate(patterns()):
        write(f"easterEgg_2024_pattern{i + 1}", svg(SIZE, SIZE, clipped(body, f"p{i}")))
        thumb = f'<path d="{egg_path()}" fill="{COLOURS[(i + 1) % len(COLOURS)]}"/>' + clipped(body, f"t{i}") + shading
        write(f"egg_thumb_pattern{i + 1}", svg(THUMB, THUMB, thumb, view))
    for i, body in enumerate(expressions()):
        write(f"easterEgg_2024_emoji{i + 1}", svg(SIZE, SIZE, body))
        thumb = f'<path d="{egg_path()}" fill="{BUTTER}"/>' + body + shading
        write(f"egg_thumb_emoji{i + 1}", svg(THUMB, THUMB, thumb, view))
    for i in range(4):
        write(f"easter_egg_bg_{i}", background(i))
        write(f"easter_egg_deco_{i}", decoration(i))
    for i in range(12):
        write(f"easter_sticker_{i}", sticker(i))
    write("easter_egg_confetti", confetti())


if __name__ == "__main__":
    main()
