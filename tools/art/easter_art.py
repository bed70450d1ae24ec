#!/usr/bin/env python3
"""Draws the Easter activity's art as flat SVG in the palette:

- the package drawings, into content/packages/easter/<name>.svg: the page's spring header, the four plain eggs of
  the level cards, the tip's picture and the rules drawing's parts;
- the sprites that the skeletons move, rendered to PNG with veyrin-pack into assets/ui/atlas/easter_art/, white
  where a skeleton tints them: the lock's body and shackle, its glow, the pointing hand and the rules' sparkle;
- the skeletons themselves, into assets/skeletons/: the lock ("idle_suo" looping, "unlock_suo" once), its glow
  ("idle_guang", "unlock_guang"), the pointing hand and the rules drawing (one clip of 13 s).

Run it again after changing a drawing, from the repository's root:

    tools/art/easter_art.py [build/release/bin/veyrin-pack]
"""
import json
import math
import sys

from art_kit import ROOT, PAPER, CARD, INK, LINE, ACCENT, SECOND, GOLD, SUCCESS, svg, render, pack_tool

PACKAGE = ROOT / "content" / "packages" / "easter"
ATLAS = ROOT / "assets" / "ui" / "atlas" / "easter_art"
SKELETONS = ROOT / "assets" / "skeletons"

# Soft tints of the palette for the spring scenes.
BLUSH, SKY, BUTTER, MINT = "#FFD6E6", "#DCE4FF", "#FFEBC2", "#CFF0DF"

W = 'fill="#FFFFFF"'


EGG_PATH = "M0,-100 C42,-100 74,-32 74,22 C74,70 42,100 0,100 C-42,100 -74,70 -74,22 C-74,-32 -42,-100 0,-100 Z"


def egg(x, y, scale, fill, band, dots, rotate=0, key="e"):
    """An egg of 148 x 200 units at scale 1, centred on (x, y), with a zigzag band and dots cut to its outline."""
    clip = f"clip_{key}"
    zig = " ".join(f"L{-80 + i * 20},{(-8 if i % 2 else 12)}" for i in range(9))
    return (f'<g transform="translate({x} {y}) rotate({rotate}) scale({scale})">'
            f'<clipPath id="{clip}"><path d="{EGG_PATH}"/></clipPath>'
            f'<path d="{EGG_PATH}" fill="{fill}"/>'
            f'<g clip-path="url(#{clip})">'
            f'<path d="M-80,-2 {zig} L80,40 L-80,40 Z" fill="{band}"/>'
            f'<circle cx="-30" cy="-50" r="10" fill="{dots}"/><circle cx="22" cy="-62" r="8" fill="{dots}"/>'
            f'<circle cx="36" cy="-22" r="10" fill="{dots}"/><circle cx="-40" cy="64" r="9" fill="{dots}"/>'
            f'<circle cx="10" cy="74" r="11" fill="{dots}"/>'
            f'<path d="M-60,-40 C-50,-70 -30,-86 -12,-92" fill="none" stroke="{CARD}" stroke-opacity="0.55" '
            f'stroke-width="10" stroke-linecap="round"/>'
            f'</g></g>')


def flower(x, y, r, petal, centre):
    petals = "".join(
        f'<ellipse cx="{x + r * math.cos(math.radians(a)):.1f}" cy="{y + r * math.sin(math.radians(a)):.1f}" '
        f'rx="{r * 0.72:.1f}" ry="{r * 0.72:.1f}" fill="{petal}"/>' for a in range(0, 360, 72))
    return petals + f'<circle cx="{x}" cy="{y}" r="{r * 0.62:.1f}" fill="{centre}"/>'


def grass(x, y, colour):
    return (f'<path d="M{x},{y} C{x - 6},{y - 30} {x - 18},{y - 44} {x - 26},{y - 52} C{x - 10},{y - 46} '
            f'{x + 2},{y - 30} {x + 6},{y - 12} C{x + 10},{y - 34} {x + 18},{y - 48} {x + 30},{y - 58} '
            f'C{x + 22},{y - 40} {x + 16},{y - 20} {x + 14},{y} Z" fill="{colour}"/>')


def bunny(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cx="-22" cy="-150" rx="20" ry="62" fill="{CARD}" transform="rotate(-10 -22 -150)"/>'
            f'<ellipse cx="-22" cy="-150" rx="9" ry="44" fill="{BLUSH}" transform="rotate(-10 -22 -150)"/>'
            f'<ellipse cx="24" cy="-154" rx="20" ry="62" fill="{CARD}" transform="rotate(12 24 -154)"/>'
            f'<ellipse cx="24" cy="-154" rx="9" ry="44" fill="{BLUSH}" transform="rotate(12 24 -154)"/>'
            f'<ellipse cx="0" cy="-10" rx="86" ry="74" fill="{CARD}"/>'
            f'<circle cx="0" cy="-86" r="58" fill="{CARD}"/>'
            f'<circle cx="-20" cy="-92" r="7" fill="{INK}"/><circle cx="20" cy="-92" r="7" fill="{INK}"/>'
            f'<ellipse cx="0" cy="-74" rx="9" ry="6" fill="{ACCENT}"/>'
            f'<circle cx="-36" cy="-70" r="10" fill="{BLUSH}"/><circle cx="36" cy="-70" r="10" fill="{BLUSH}"/>'
            f'<circle cx="78" cy="10" r="22" fill="{CARD}"/></g>')


def header():
    body = (f'<rect width="1080" height="720" fill="{SKY}"/>'
            f'<circle cx="880" cy="150" r="84" fill="{BUTTER}"/><circle cx="880" cy="150" r="58" fill="{GOLD}"/>'
            f'<ellipse cx="220" cy="150" rx="110" ry="36" fill="{CARD}"/>'
            f'<ellipse cx="290" cy="126" rx="70" ry="40" fill="{CARD}"/>'
            f'<ellipse cx="640" cy="96" rx="80" ry="26" fill="{CARD}" opacity="0.9"/>'
            f'<path d="M0,430 C200,340 420,360 560,420 C720,480 900,380 1080,400 L1080,720 L0,720 Z" '
            f'fill="{MINT}"/>'
            f'<path d="M0,520 C240,450 480,480 640,520 C820,566 960,500 1080,520 L1080,720 L0,720 Z" '
            f'fill="{SUCCESS}" opacity="0.55"/>'
            f'<rect y="600" width="1080" height="120" fill="{PAPER}"/>'
            f'<path d="M0,600 C180,560 360,590 540,600 C720,610 900,566 1080,596 L1080,620 L0,620 Z" '
            f'fill="{PAPER}"/>')
    body += bunny(170, 520, 0.9)
    body += egg(360, 470, 0.62, ACCENT, GOLD, CARD, -12, "h1")
    body += egg(540, 440, 0.82, SECOND, BUTTER, CARD, 4, "h2")
    body += egg(720, 474, 0.6, GOLD, ACCENT, CARD, 14, "h3")
    body += egg(880, 500, 0.5, SUCCESS, BLUSH, CARD, -6, "h4")
    for gx in (60, 300, 450, 620, 800, 990):
        body += grass(gx, 560, SUCCESS)
    body += flower(270, 560, 16, CARD, GOLD) + flower(650, 566, 14, BLUSH, GOLD)
    body += flower(960, 560, 18, CARD, ACCENT) + flower(460, 574, 12, BUTTER, ACCENT)
    return svg(1080, 720, body)


DEFAULT_EGGS = [(ACCENT, GOLD, CARD), (SECOND, BUTTER, CARD), (GOLD, ACCENT, CARD), (SUCCESS, BLUSH, CARD)]


def plain_egg(index):
    """The card's drawing of a level's egg before it is decorated: an egg outline with a dashed band to fill."""
    fill, _, _ = DEFAULT_EGGS[index]
    body = (f'<ellipse cx="189" cy="332" rx="110" ry="18" fill="{LINE}"/>'
            f'<g transform="translate(189 184) scale(1.35)">'
            f'<path d="{EGG_PATH}" fill="{CARD}" stroke="{fill}" stroke-width="6"/>'
            f'<path d="M-72,10 C-30,-6 30,-6 72,10" fill="none" stroke="{fill}" stroke-width="5" '
            f'stroke-dasharray="12 12" stroke-linecap="round"/>'
            f'<path d="M-60,50 C-20,40 20,40 60,50" fill="none" stroke="{fill}" stroke-width="5" '
            f'stroke-dasharray="12 12" stroke-linecap="round" opacity="0.6"/>'
            f'<path d="M-46,-44 C-38,-68 -22,-82 -8,-88" fill="none" stroke="{fill}" stroke-opacity="0.35" '
            f'stroke-width="8" stroke-linecap="round"/></g>'
            f'<circle cx="300" cy="88" r="18" fill="{fill}" opacity="0.3"/>'
            f'<circle cx="70" cy="250" r="12" fill="{fill}" opacity="0.3"/>')
    return svg(378, 378, body)


def tip_image():
    body = (f'<rect width="864" height="480" fill="{BLUSH}"/>'
            f'<circle cx="120" cy="100" r="70" fill="{CARD}" opacity="0.5"/>'
            f'<circle cx="760" cy="90" r="50" fill="{BUTTER}"/>'
            f'<path d="M0,360 C180,300 360,330 480,360 C640,400 760,330 864,350 L864,480 L0,480 Z" fill="{MINT}"/>'
            f'<ellipse cx="432" cy="420" rx="300" ry="40" fill="{SUCCESS}" opacity="0.4"/>')
    body += egg(250, 300, 0.9, SECOND, BUTTER, CARD, -14, "t1")
    body += egg(432, 260, 1.2, ACCENT, GOLD, CARD, 0, "t2")
    body += egg(614, 300, 0.9, GOLD, ACCENT, CARD, 14, "t3")
    body += bunny(760, 430, 0.55)
    body += flower(110, 400, 20, CARD, GOLD) + flower(150, 430, 14, CARD, ACCENT)
    return svg(864, 480, body)


def rules_board():
    """The still part of the rules drawing: a basket of four eggs on the grass."""
    body = (f'<rect width="864" height="600" rx="40" fill="{SKY}"/>'
            f'<path d="M0,420 C200,370 420,400 560,420 C700,440 800,400 864,410 L864,560 C864,582 846,600 824,600 '
            f'L40,600 C18,600 0,582 0,560 Z" fill="{MINT}"/>'
            f'<path d="M232,360 C232,220 632,220 632,360" fill="none" stroke="{GOLD}" stroke-width="22" '
            f'stroke-linecap="round"/>')
    body += egg(330, 380, 0.7, ACCENT, GOLD, CARD, -16, "r1")
    body += egg(432, 360, 0.8, SECOND, BUTTER, CARD, 0, "r2")
    body += egg(534, 380, 0.7, SUCCESS, BLUSH, CARD, 16, "r3")
    body += (f'<path d="M200,390 L664,390 L620,520 C614,536 600,546 584,546 L280,546 C264,546 250,536 244,520 Z" '
             f'fill="{GOLD}"/>'
             f'<path d="M230,430 L634,430 M246,470 L618,470 M262,510 L602,510" stroke="{BUTTER}" '
             f'stroke-width="10" stroke-linecap="round"/>')
    for gx in (80, 160, 700, 790):
        body += grass(gx, 560, SUCCESS)
    return svg(864, 600, body)


PACKAGE_DRAWINGS = {
    "easter_header": header(),
    "easter_tip_image": tip_image(),
    "easter_rules_board": rules_board(),
    **{f"easter_egg_default_{i + 1}": plain_egg(i) for i in range(4)},
}

# Sprites, white where a skeleton tints them.
SPRITES = {
    "lock_body": svg(128, 128, f'<rect x="14" y="46" width="100" height="76" rx="22" {W}/>'
                               f'<circle cx="64" cy="80" r="12" fill="{INK}" opacity="0.35"/>'
                               f'<rect x="59" y="84" width="10" height="22" rx="5" fill="{INK}" opacity="0.35"/>'),
    "lock_shackle": svg(128, 128, '<path d="M32,70 L32,46 C32,24 46,10 64,10 C82,10 96,24 96,46 L96,70" '
                                  'fill="none" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round"/>'),
    "glow": svg(128, 128, '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF"/>'
                          '<stop offset="0.55" stop-color="#FFFFFF" stop-opacity="0.55"/>'
                          '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>'
                          '<circle cx="64" cy="64" r="64" fill="url(#g)"/>'),
    "ray": svg(128, 128, f'<path d="M58,4 L70,4 L66,124 L62,124 Z" {W}/>'),
    "hand": svg(128, 128, f'<path d="M46,22 C46,14 52,8 60,8 C68,8 74,14 74,22 L74,58 C78,54 90,54 94,62 '
                          f'C100,58 110,60 112,70 C118,68 126,74 126,84 L126,92 C126,112 112,124 92,124 L70,124 '
                          f'C58,124 48,118 42,108 L20,76 C16,70 18,62 24,58 C30,54 38,56 42,62 L46,68 Z" '
                          f'fill="#FFFFFF" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'),
    "ring": svg(128, 128, '<circle cx="64" cy="64" r="52" fill="none" stroke="#FFFFFF" stroke-width="10"/>'),
    "spark": svg(64, 64, f'<path d="M32,2 C35,22 42,29 62,32 C42,35 35,42 32,62 C29,42 22,35 2,32 C22,29 29,22 32,2 Z" '
                         f'{W}/>'),
    "egg": svg(128, 128, f'<g transform="translate(64 64) scale(0.6)"><path d="{EGG_PATH}" {W}/></g>'),
}


def attachment(region, size, x=0, y=0):
    return {region: {"region": region, "x": x, "y": y, "size": [size, size]}}


def lock_skeleton():
    """The lock: at rest it shakes now and then; on unlock the shackle springs up and the lock fades away."""
    bones = [{"name": "root"}, {"name": "lock", "parent": "root"}, {"name": "shackle", "parent": "lock", "y": 0}]
    slots = [{"name": "shackle", "bone": "shackle", "attachment": "lock_shackle", "color": GOLD},
             {"name": "body", "bone": "lock", "attachment": "lock_body", "color": GOLD}]
    attachments = {"shackle": attachment("lock_shackle", 200), "body": attachment("lock_body", 200)}
    idle = {"name": "idle_suo", "duration": 1.6,
            "bones": {"lock": {"rotate": [[0, 0], [0.9, 0], [1.0, 12, "InOutSine"], [1.1, -12, "InOutSine"],
                                          [1.2, 9, "InOutSine"], [1.3, -6, "InOutSine"], [1.4, 0]],
                               "scale": [[0, 1, 1], [0.9, 1, 1], [1.15, 1.08, 1.08, "OutQuad"], [1.6, 1, 1]]}}}
    unlock = {"name": "unlock_suo", "duration": 2,
              "bones": {"lock": {"rotate": [[0, 0], [0.1, 14], [0.2, -14], [0.3, 10], [0.4, -8], [0.5, 0]],
                                 "scale": [[0, 1, 1], [0.5, 1, 1], [0.8, 1.18, 1.18, "OutBack"],
                                           [2, 1.3, 1.3, "OutCubic"]]},
                        "shackle": {"translate": [[0, 0, 0], [0.5, 0, 0], [0.75, 0, 34, "OutBack"], [2, 0, 34]],
                                    "rotate": [[0, 0], [0.5, 0], [0.8, 24, "OutQuad"], [2, 24]]}},
              "slots": {"body": {"color": [[0, GOLD], [1.4, GOLD], [2, GOLD + "00", "InQuad"]]},
                        "shackle": {"color": [[0, GOLD], [1.4, GOLD], [2, GOLD + "00", "InQuad"]]}}}
    return {"atlas": {"image": "ui/atlas/easter_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}], "clips": [idle, unlock]}


def glow_skeleton():
    """The lock's glow: a soft pulse with turning rays; on unlock a burst of rays and sparks."""
    bones = [{"name": "root"}, {"name": "glow", "parent": "root"}, {"name": "rays", "parent": "root"}]
    slots = [{"name": "glow", "bone": "glow", "attachment": "glow", "color": GOLD + "99"}]
    attachments = {"glow": attachment("glow", 340)}
    idle_slots = {"glow": {"color": [[0, GOLD + "66"], [0.8, GOLD + "CC", "InOutSine"], [1.6, GOLD + "66",
                                                                                         "InOutSine"]]}}
    unlock_slots = {"glow": {"color": [[0, GOLD + "CC"], [0.6, GOLD + "FF"], [2, GOLD + "00", "OutCubic"]]}}
    unlock_bones = {"glow": {"scale": [[0, 1, 1], [0.6, 1.3, 1.3, "OutBack"], [2, 1.6, 1.6, "OutCubic"]]},
                    "rays": {"rotate": [[0, 0], [2, -60, "OutCubic"]],
                             "scale": [[0, 0.6, 0.6], [0.7, 1.2, 1.2, "OutBack"], [2, 1.4, 1.4]]}}
    idle_bones = {"rays": {"rotate": [[0, 0], [1.6, -30]]},
                  "glow": {"scale": [[0, 1, 1], [0.8, 1.08, 1.08, "InOutSine"], [1.6, 1, 1, "InOutSine"]]}}
    for i in range(8):
        bone = f"ray_{i}"
        bones.append({"name": bone, "parent": "rays", "rotation": i * 45})
        slots.append({"name": bone, "bone": bone, "attachment": "ray", "color": CARD + "AA"})
        attachments[bone] = {"ray": {"region": "ray", "y": 110, "size": [140, 140]}}
        idle_slots[bone] = {"color": [[0, CARD + "55"], [0.8, CARD + "AA", "InOutSine"], [1.6, CARD + "55"]]}
        unlock_slots[bone] = {"color": [[0, CARD + "AA"], [0.7, CARD + "FF"], [2, CARD + "00", "OutCubic"]]}
    for i, colour in enumerate([ACCENT, SECOND, SUCCESS, ACCENT, GOLD, SECOND]):
        bone = f"spark_{i}"
        angle = math.radians(i * 60 + 20)
        out = (math.cos(angle), math.sin(angle))
        bones.append({"name": bone, "parent": "root"})
        slots.append({"name": bone, "bone": bone})
        attachments[bone] = attachment("spark", 44)
        idle_slots[bone] = {"attachment": [[0, None]]}
        unlock_slots[bone] = {"attachment": [[0, None], [0.6, "spark"]],
                              "color": [[0, colour + "00"], [0.7, colour + "FF"], [1.6, colour + "FF"],
                                        [2, colour + "00"]]}
        unlock_bones[bone] = {"translate": [[0, 40 * out[0], 40 * out[1]], [0.6, 40 * out[0], 40 * out[1]],
                                            [1.6, 160 * out[0], 160 * out[1], "OutCubic"]],
                              "rotate": [[0.6, 0], [2, 180]]}
    return {"atlas": {"image": "ui/atlas/easter_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "clips": [{"name": "idle_guang", "duration": 1.6, "bones": idle_bones, "slots": idle_slots},
                      {"name": "unlock_guang", "duration": 2, "bones": unlock_bones, "slots": unlock_slots}]}


def hand_skeleton():
    """A hand that taps: it presses in, a ring spreads under the finger, and it lifts again."""
    bones = [{"name": "root"}, {"name": "ring", "parent": "root", "x": -20, "y": 60},
             {"name": "hand", "parent": "root"}]
    slots = [{"name": "ring", "bone": "ring", "attachment": "ring", "color": ACCENT},
             {"name": "hand", "bone": "hand", "attachment": "hand"}]
    attachments = {"ring": attachment("ring", 120), "hand": attachment("hand", 180)}
    clip = {"name": "tap", "duration": 1.2,
            "bones": {"hand": {"translate": [[0, 16, -16], [0.35, 0, 0, "InOutSine"], [0.5, 0, 0],
                                             [0.9, 16, -16, "InOutSine"], [1.2, 16, -16]],
                               "scale": [[0, 1, 1], [0.35, 0.9, 0.9, "InOutSine"], [0.5, 0.9, 0.9],
                                         [0.9, 1, 1, "InOutSine"]]},
                      "ring": {"scale": [[0, 0.2, 0.2], [0.35, 0.2, 0.2], [1.0, 1.2, 1.2, "OutCubic"]]}},
            "slots": {"ring": {"color": [[0, ACCENT + "00"], [0.35, ACCENT + "FF"], [1.0, ACCENT + "00"]]}}}
    return {"atlas": {"image": "ui/atlas/easter_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}], "clips": [clip]}


def rules_skeleton():
    """The rules drawing's clip, 13 s: four eggs pop up one after another, each with its day, the bar of gifts fills
    beneath them, then a gift opens."""
    bones = [{"name": "root"}, {"name": "bar", "parent": "root", "y": 236}, {"name": "fill", "parent": "bar",
                                                                              "x": -300}]
    slots = [{"name": "track", "bone": "bar", "attachment": "track", "color": LINE},
             {"name": "fill", "bone": "fill", "attachment": "fill", "color": ACCENT}]
    attachments = {"track": {"track": {"region": "egg", "size": [620, 36], "x": 0}},
                   "fill": {"fill": {"region": "egg", "size": [620, 36], "x": 310}}}
    # The track and the fill use a stretched egg as a capsule.
    clip_bones = {"fill": {"scale": [[0, 0, 1], [1.5, 0, 1], [3.5, 0.25, 1, "OutCubic"], [6, 0.5, 1, "OutCubic"],
                                     [8.5, 0.75, 1, "OutCubic"], [11, 1, 1, "OutCubic"], [13, 1, 1]]}}
    clip_slots = {}
    colours = [ACCENT, SECOND, GOLD, SUCCESS]
    for i, colour in enumerate(colours):
        bone = f"egg_{i}"
        x = -240 + i * 160
        bones.append({"name": bone, "parent": "root", "x": x, "y": 96})
        slots.append({"name": bone, "bone": bone, "attachment": "egg", "color": colour})
        attachments[bone] = attachment("egg", 150)
        start = 1 + i * 2.5
        clip_bones[bone] = {"scale": [[0, 0, 0], [start, 0, 0], [start + 0.5, 1.15, 1.15, "OutBack"],
                                      [start + 0.8, 1, 1, "InOutSine"], [13, 1, 1]],
                            "rotate": [[0, 0], [start + 0.8, 0], [start + 1.1, 8, "InOutSine"],
                                       [start + 1.4, -8, "InOutSine"], [start + 1.7, 0]]}
        dot = f"day_{i}"
        bones.append({"name": dot, "parent": "bar", "x": -300 + (i + 1) * 150})
        slots.append({"name": dot, "bone": dot, "attachment": "spark", "color": LINE})
        attachments[dot] = attachment("spark", 64)
        clip_slots[dot] = {"color": [[0, LINE], [start + 0.9, LINE], [start + 1.2, GOLD, "OutQuad"]]}
        clip_bones[dot] = {"scale": [[0, 1, 1], [start + 0.9, 1, 1], [start + 1.2, 1.5, 1.5, "OutBack"],
                                     [start + 1.6, 1, 1]]}
    return {"atlas": {"image": "ui/atlas/easter_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "clips": [{"name": "rules", "duration": 13, "bones": clip_bones, "slots": clip_slots}]}


def main():
    pack = pack_tool(sys.argv)
    for name, body in PACKAGE_DRAWINGS.items():
        (PACKAGE / f"{name}.svg").write_text(body, encoding="utf-8")
    for name, body in SPRITES.items():
        render(pack, body, ATLAS / f"{name}.png")
    for name, data in (("easter_lock", lock_skeleton()), ("easter_lock_glow", glow_skeleton()),
                       ("easter_hand", hand_skeleton()), ("easter_rules", rules_skeleton())):
        (SKELETONS / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
