#!/usr/bin/env python3
"""Draws the sprites and skeletons of the flip-card gift as flat SVG in the palette:

- the sprites, rendered to PNG with veyrin-pack into assets/ui/atlas/flip_art/, white where a skeleton tints them:
  the box, its lid, the ribbon, the bow and a sparkle;
- the skeletons, into assets/skeletons/: the gift box ("start" when it arrives, "fire" when it bursts open, 2 s)
  and the sparkles over the title ("start-c").

Run it again after changing a drawing, from the repository's root:

    tools/art/flip_art.py [build/release/bin/veyrin-pack]
"""
import json
import sys

from art_kit import ROOT, CARD, ACCENT, GOLD, svg, render, pack_tool

ATLAS = ROOT / "assets" / "ui" / "atlas" / "flip_art"
SKELETONS = ROOT / "assets" / "skeletons"

W = 'fill="#FFFFFF"'


SPRITES = {
    "gift_body": svg(256, 256, f'<rect x="8" y="8" width="240" height="240" rx="28" {W}/>'),
    "gift_lid": svg(256, 96, f'<rect x="4" y="8" width="248" height="80" rx="20" {W}/>'),
    "gift_ribbon": svg(64, 256, f'<rect x="0" y="0" width="64" height="256" {W}/>'),
    "gift_bow": svg(192, 128, f'<path {W} d="M96,96 C60,20 8,16 12,56 C16,96 60,100 96,96 Z"/>'
                              f'<path {W} d="M96,96 C132,20 184,16 180,56 C176,96 132,100 96,96 Z"/>'
                              f'<circle cx="96" cy="96" r="22" {W}/>'),
    "gift_sparkle": svg(128, 128, f'<path {W} d="M64,0 C70,44 84,58 128,64 C84,70 70,84 64,128 '
                                  f'C58,84 44,70 0,64 C44,58 58,44 64,0 Z"/>'),
}


def attachment(region, width, height, x=0, y=0):
    return {region: {"region": region, "x": x, "y": y, "size": [width, height]}}


def box_skeleton():
    """The gift box: it drops in and settles ("start"); on the claim it shakes, the lid flies off and it bursts."""
    bones = [{"name": "root"}, {"name": "box", "parent": "root"}, {"name": "lid", "parent": "box", "y": 150},
             {"name": "bow", "parent": "lid", "y": 70}]
    slots = [{"name": "body", "bone": "box", "attachment": "gift_body", "color": GOLD},
             {"name": "ribbon", "bone": "box", "attachment": "gift_ribbon", "color": ACCENT},
             {"name": "lid", "bone": "lid", "attachment": "gift_lid", "color": GOLD},
             {"name": "lid_ribbon", "bone": "lid", "attachment": "gift_ribbon_lid", "color": ACCENT},
             {"name": "bow", "bone": "bow", "attachment": "gift_bow", "color": ACCENT}]
    attachments = {"body": attachment("gift_body", 300, 300), "ribbon": attachment("gift_ribbon", 72, 300),
                   "lid": attachment("gift_lid", 340, 110),
                   "lid_ribbon": {"gift_ribbon_lid": {"region": "gift_ribbon", "size": [72, 110]}},
                   "bow": attachment("gift_bow", 200, 134)}
    start = {"name": "start", "duration": 0.8,
             "bones": {"box": {"translate": [[0, 0, 260], [0.35, 0, 0, "InQuad"], [0.8, 0, 0]],
                               "scale": [[0, 0.6, 0.6], [0.35, 1.12, 0.88, "InQuad"], [0.55, 0.94, 1.06, "OutQuad"],
                                         [0.8, 1, 1, "OutBack"]]}},
             "slots": {name: {"color": [[0, color + "00"], [0.2, color + "FF"]]}
                       for name, color in (("body", GOLD), ("ribbon", ACCENT), ("lid", GOLD),
                                           ("lid_ribbon", ACCENT), ("bow", ACCENT))}}
    shake = [[0, 0]] + [[0.08 * (i + 1), (10 if i % 2 == 0 else -10) * (1 - i / 8)] for i in range(8)] + [[0.72, 0]]
    fire = {"name": "fire", "duration": 2,
            "bones": {"box": {"rotate": shake,
                              "scale": [[0, 1, 1], [0.72, 1, 1], [0.9, 1.2, 1.2, "OutQuad"],
                                        [1.4, 0.2, 0.2, "InBack"], [2, 0.2, 0.2]]},
                      "lid": {"translate": [[0, 0, 150], [0.72, 0, 150], [1.2, 90, 520, "OutCubic"], [2, 90, 520]],
                              "rotate": [[0, 0], [0.72, 0], [1.2, -40, "OutCubic"], [2, -40]]}},
            "slots": {name: {"color": [[0, color], [0.9, color], [1.4, color + "00", "InQuad"]]}
                      for name, color in (("body", GOLD), ("ribbon", ACCENT), ("lid", GOLD),
                                          ("lid_ribbon", ACCENT), ("bow", ACCENT))}}
    return {"atlas": {"image": "ui/atlas/flip_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}], "clips": [start, fire]}


def title_skeleton():
    """Sparkles that burst out around the title as it arrives ("start-c"), then rest beside it."""
    places = [(-420, 40, 72, GOLD), (-330, -50, 48, CARD), (400, 50, 64, CARD), (330, -40, 56, GOLD),
              (-250, 80, 36, GOLD), (250, 84, 40, CARD)]
    bones, slots, attachments, clip_bones, clip_slots = [{"name": "root"}], [], {}, {}, {}
    for i, (x, y, size, color) in enumerate(places):
        name = f"sparkle_{i}"
        bones.append({"name": name, "parent": "root", "x": x, "y": y})
        slots.append({"name": name, "bone": name, "attachment": "gift_sparkle", "color": color + "00"})
        attachments[name] = {"gift_sparkle": {"region": "gift_sparkle", "size": [size, size]}}
        begin = 0.3 + 0.06 * i
        clip_bones[name] = {"scale": [[0, 0, 0], [begin, 0, 0], [begin + 0.3, 1.3, 1.3, "OutBack"],
                                      [begin + 0.5, 1, 1]],
                            "rotate": [[0, 0], [begin, 0], [begin + 0.5, 90 if i % 2 else -90, "OutCubic"]]}
        clip_slots[name] = {"color": [[0, color + "00"], [begin, color + "00"], [begin + 0.15, color + "FF"]]}
    return {"atlas": {"image": "ui/atlas/flip_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "clips": [{"name": "start-c", "duration": 1.2, "bones": clip_bones, "slots": clip_slots}]}


def main():
    pack = pack_tool(sys.argv)
    for name, body in SPRITES.items():
        render(pack, body, ATLAS / f"{name}.png")
    for name, data in (("flip_gift_box", box_skeleton()), ("flip_gift_title", title_skeleton())):
        (SKELETONS / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
