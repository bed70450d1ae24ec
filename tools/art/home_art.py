#!/usr/bin/env python3
"""Draws the sprites of the home screen's atlas "home_art" as flat SVG and renders each to PNG with veyrin-pack, into
assets/ui/atlas/home_art/<sprite>.png.

The tab icons and the hearts are white, so that the skeletons that move them can tint them; the two illustrations
of the empty and waiting pages carry the palette. Run it again after changing a drawing, from the repository's root:

    tools/art/home_art.py [build/release/bin/veyrin-pack]
"""
import math
import sys

from art_kit import ROOT, CARD, INK, MUTED, LINE, ACCENT, SECOND, GOLD, SUCCESS, render, pack_tool

OUT = ROOT / "assets" / "ui" / "atlas" / "home_art"


W = 'fill="#FFFFFF"'
STROKE = 'fill="none" stroke="#FFFFFF" stroke-linecap="round" stroke-linejoin="round"'


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">{body}</svg>')


HEART = "M64,112 C30,88 10,68 10,44 C10,26 24,14 40,14 C51,14 59,20 64,28 C69,20 77,14 88,14 " \
        "C104,14 118,26 118,44 C118,68 98,88 64,112 Z"

SPRITES = {
    # Tab icons, 128 x 128, white.
    "tab_gallery": svg(128, f'<rect x="16" y="16" width="42" height="42" rx="12" {W}/>'
                            f'<rect x="70" y="16" width="42" height="42" rx="12" {W}/>'
                            f'<rect x="16" y="70" width="42" height="42" rx="12" {W}/>'
                            f'<circle cx="91" cy="91" r="22" {W}/>'),
    "tab_events": svg(128, f'<path d="M64,8 L76,48 L118,50 L84,74 L96,116 L64,92 L32,116 L44,74 L10,50 L52,48 Z" '
                           f'{W} stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>'),
    "tab_daily": svg(128, f'<rect x="14" y="24" width="100" height="92" rx="20" {W}/>'
                          f'<rect x="34" y="8" width="12" height="30" rx="6" {W}/>'
                          f'<rect x="82" y="8" width="12" height="30" rx="6" {W}/>'),
    "tab_daily_mark": svg(128, f'<circle cx="64" cy="64" r="40" {W}/>'),
    "tab_mine": svg(128, f'<path d="M64,10 C96,10 120,32 120,60 C120,80 104,88 92,86 C82,84 78,92 82,100 '
                         f'C88,112 78,120 64,120 C34,120 8,96 8,64 C8,34 32,10 64,10 Z" {W}/>'),
    "tab_mine_dot": svg(128, f'<circle cx="64" cy="64" r="48" {W}/>'),
    # The like animation.
    "heart": svg(128, f'<path d="{HEART}" {W}/>'),
    "heart_line": svg(128, f'<path d="{HEART}" {STROKE} stroke-width="10"/>'),
    "spark": svg(64, f'<circle cx="32" cy="32" r="26" {W}/>'),
    # The page that has nothing to show: a paint palette at rest, with a brush.
    "empty_palette": svg(360, f'<circle cx="180" cy="188" r="150" fill="{LINE}"/>'
                              f'<path d="M180,72 C250,72 302,116 302,172 C302,212 272,226 246,220 '
                              f'C226,216 214,232 222,252 C232,276 212,300 180,300 C116,300 62,250 62,186 '
                              f'C62,124 114,72 180,72 Z" fill="{CARD}"/>'
                              f'<circle cx="130" cy="150" r="22" fill="{ACCENT}"/>'
                              f'<circle cx="186" cy="124" r="22" fill="{GOLD}"/>'
                              f'<circle cx="240" cy="152" r="22" fill="{SUCCESS}"/>'
                              f'<circle cx="120" cy="214" r="22" fill="{SECOND}"/>'
                              f'<rect x="214" y="214" width="26" height="118" rx="13" fill="{INK}" '
                              f'transform="rotate(38 227 273)"/>'
                              f'<rect x="214" y="186" width="26" height="40" rx="13" fill="{ACCENT}" '
                              f'transform="rotate(38 227 273)"/>'),
    # The page that waits for the network: a cloud with a soft rain of colours.
    "waiting_cloud": svg(360, f'<circle cx="180" cy="188" r="150" fill="{LINE}"/>'
                              f'<path d="M112,224 C82,224 64,204 64,180 C64,156 84,138 108,140 C114,110 140,90 172,90 '
                              f'C206,90 232,112 238,142 C268,140 294,160 294,188 C294,210 276,224 252,224 Z" '
                              f'fill="{CARD}"/>'
                              f'<circle cx="132" cy="262" r="12" fill="{SECOND}"/>'
                              f'<circle cx="180" cy="284" r="12" fill="{ACCENT}"/>'
                              f'<circle cx="228" cy="262" r="12" fill="{GOLD}"/>'),
}


def main():
    pack = pack_tool(sys.argv)
    for name, body in SPRITES.items():
        render(pack, body, OUT / f"{name}.png")


# The skeletons that move these sprites: the four tab icons, and the heart of a like.

TAB_ICONS = {
    # tab: the slots of its icon, each (slot, sprite, x, y, size, tinted)
    "gallery": [("gallery", "tab_gallery", 0, 0, 88, True)],
    "feature": [("feature", "tab_events", 0, 0, 92, True)],
    "daily": [("daily", "tab_daily", 0, 0, 88, True), ("daily_mark", "tab_daily_mark", 0, -10, 30, False)],
    "mypainting": [("mine", "tab_mine", 0, 0, 90, True), ("mine_dot_0", "tab_mine_dot", -18, 18, 16, False),
                   ("mine_dot_1", "tab_mine_dot", 12, 24, 16, False),
                   ("mine_dot_2", "tab_mine_dot", -22, -12, 16, False)],
}
HALO_OFF, HALO_ON = "#FF74A800", "#FF74A82E"
SELECT_SECONDS, UNSELECT_SECONDS = 0.36, 0.24


def tab_skeleton():
    slots = [{"name": "halo", "bone": "halo"}]
    attachments = {"halo": {"halo": {"region": "spark", "size": [132, 132]}}}
    for parts in TAB_ICONS.values():
        for slot, sprite, x, y, size, _ in parts:
            slots.append({"name": slot, "bone": "icon"})
            attachments[slot] = {sprite: {"region": sprite, "x": x, "y": y, "size": [size, size]}}
    clips = []
    for tab, parts in TAB_ICONS.items():
        own = {slot for slot, *_ in parts}
        for select in (True, False):
            seconds = SELECT_SECONDS if select else UNSELECT_SECONDS
            slot_keys = {"halo": {"attachment": [[0, "halo"]],
                                  "color": [[0, HALO_OFF], [seconds * 0.7, HALO_ON, "OutCubic"]] if select
                                  else [[0, HALO_ON], [seconds, HALO_OFF, "OutCubic"]]}}
            for parts_of_other in TAB_ICONS.values():
                for slot, sprite, _, _, _, tinted in parts_of_other:
                    if slot not in own:
                        slot_keys[slot] = {"attachment": [[0, None]]}
                        continue
                    keys = {"attachment": [[0, sprite]]}
                    if tinted:
                        keys["color"] = ([[0, MUTED], [seconds * 0.6, ACCENT, "OutCubic"]] if select
                                         else [[0, ACCENT], [seconds, MUTED, "OutCubic"]])
                    else:
                        keys["color"] = [[0, CARD]]
                    slot_keys[slot] = keys
            bones = {"icon": {"scale": [[0, 1, 1], [0.14, 1.16, 1.16, "OutQuad"], [seconds, 1.06, 1.06, "InOutSine"]]
                              if select else [[0, 1.06, 1.06], [seconds, 1, 1, "OutCubic"]],
                              "translate": [[0, 0, 0], [0.14, 0, 8, "OutQuad"], [seconds, 0, 2, "InOutSine"]]
                              if select else [[0, 0, 2], [seconds, 0, 0, "OutCubic"]]},
                     "halo": {"scale": [[0, 0.4, 0.4], [seconds, 1, 1, "OutBack"]] if select
                              else [[0, 1, 1], [seconds, 0.7, 0.7, "OutCubic"]]}}
            name = f"{tab}_{'chuchang' if select else 'tuichang'}"
            clips.append({"name": name, "duration": seconds, "bones": bones, "slots": slot_keys})
    return {"atlas": {"image": "ui/atlas/home_art"},
            "bones": [{"name": "root"}, {"name": "halo", "parent": "root"}, {"name": "icon", "parent": "root"}],
            "slots": slots, "skins": [{"name": "default", "attachments": attachments}], "clips": clips}


SPARK_COLOURS = [ACCENT, GOLD, SECOND, SUCCESS, ACCENT, GOLD]


def like_skeleton():
    bones = [{"name": "root"}, {"name": "heart", "parent": "root"}]
    slots = [{"name": "heart_line", "bone": "heart"}, {"name": "heart", "bone": "heart"}]
    attachments = {"heart": {"heart": {"region": "heart", "size": [220, 220]}},
                   "heart_line": {"heart_line": {"region": "heart_line", "size": [220, 220]}}}
    like_bones = {"heart": {"scale": [[0, 0.2, 0.2], [0.32, 1.14, 1.14, "OutBack"], [0.5, 1, 1, "InOutSine"]]}}
    like_slots = {"heart": {"attachment": [[0, "heart"]], "color": [[0, ACCENT]]},
                  "heart_line": {"attachment": [[0, None]]}}
    for i, colour in enumerate(SPARK_COLOURS):
        bone = f"spark_{i}"
        bones.append({"name": bone, "parent": "root"})
        angle = math.radians(i * 60 + 30)
        out = (math.cos(angle), math.sin(angle))
        slots.append({"name": bone, "bone": bone})
        attachments[bone] = {"spark": {"region": "spark", "size": [34, 34]}}
        like_bones[bone] = {"translate": [[0, 60 * out[0], 60 * out[1]],
                                          [0.7, 150 * out[0], 150 * out[1], "OutCubic"]],
                            "scale": [[0, 0.4, 0.4], [0.25, 1, 1, "OutQuad"], [0.7, 0.3, 0.3, "InQuad"]]}
        like_slots[bone] = {"attachment": [[0, "spark"]],
                            "color": [[0, colour + "00"], [0.12, colour + "FF"], [0.4, colour + "FF"],
                                      [0.7, colour + "00"]]}
    unlike_bones = {"heart": {"scale": [[0, 1, 1], [0.4, 0.6, 0.6, "InCubic"]]}}
    unlike_slots = {"heart": {"attachment": [[0, None]]},
                    "heart_line": {"attachment": [[0, "heart_line"]], "color": [[0, MUTED], [0.4, MUTED + "00"]]}}
    for i in range(len(SPARK_COLOURS)):
        unlike_slots[f"spark_{i}"] = {"attachment": [[0, None]]}
    return {"atlas": {"image": "ui/atlas/home_art"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "clips": [{"name": "animation2", "duration": 1.0, "bones": like_bones, "slots": like_slots},
                      {"name": "animation", "duration": 0.4, "bones": unlike_bones, "slots": unlike_slots}]}


def write_skeletons():
    import json
    folder = ROOT / "assets" / "skeletons"
    for name, data in (("home_tabs", tab_skeleton()), ("like_heart", like_skeleton())):
        (folder / f"{name}.json").write_text(json.dumps(data, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
    write_skeletons()
