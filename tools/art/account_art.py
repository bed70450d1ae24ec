#!/usr/bin/env python3
"""Draws the sprites of the account atlas "account" as flat SVG and renders each to PNG with veyrin-pack, into
assets/ui/atlas/account/<sprite>.png.

The four provider badges of the settings' account block, in the order the block indexes them (no provider,
Facebook, Google, Apple), are our own simple marks: a round badge in the palette with a plain letter, not the
providers' logos. Run it again after changing a drawing, from the repository's root:

    tools/art/account_art.py [build/release/bin/veyrin-pack]
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from art_kit import ROOT, CARD, INK, MUTED, LINE, ACCENT, SECOND, GOLD, SUCCESS, render, pack_tool  # noqa: E402
from home_art import svg  # noqa: E402

OUT = ROOT / "assets" / "ui" / "atlas" / "account"


def badge(fill, letter, ink=CARD):
    return svg(128, f'<circle cx="64" cy="64" r="60" fill="{fill}"/>'
                    f'<text x="64" y="88" text-anchor="middle" font-family="Quicksand, sans-serif" font-weight="700" '
                    f'font-size="68" fill="{ink}">{letter}</text>')


SPRITES = {
    # The head shown while no one is signed in: a calm figure on a soft disc.
    "provider_none": svg(128, f'<circle cx="64" cy="64" r="60" fill="{LINE}"/>'
                              f'<circle cx="64" cy="50" r="22" fill="{MUTED}"/>'
                              f'<path d="M24,104 C30,82 46,74 64,74 C82,74 98,82 104,104 C92,116 78,122 64,122 '
                              f'C50,122 36,116 24,104 Z" fill="{MUTED}"/>'),
    "provider_facebook": badge(SECOND, "f"),
    "provider_google": badge(CARD, "G", SUCCESS).replace(f'fill="{CARD}"/>', f'fill="{CARD}" stroke="{LINE}" '
                                                                           f'stroke-width="6"/>', 1),
    "provider_apple": badge(INK, "A"),
    # The round frame of the head.
    "head_ring": svg(128, f'<circle cx="64" cy="64" r="58" fill="none" stroke="{ACCENT}" stroke-width="8"/>'),
    # The sheet of the deletion page: a cloud with a small cross, calm rather than alarming.
    "account_delete": svg(360, f'<circle cx="180" cy="188" r="150" fill="{LINE}"/>'
                               f'<path d="M112,224 C82,224 64,204 64,180 C64,156 84,138 108,140 C114,110 140,90 '
                               f'172,90 C206,90 232,112 238,142 C268,140 294,160 294,188 C294,210 276,224 252,224 Z" '
                               f'fill="{CARD}"/>'
                               f'<circle cx="240" cy="236" r="46" fill="{ACCENT}"/>'
                               f'<rect x="214" y="228" width="52" height="16" rx="8" fill="{CARD}"/>'
                               f'<circle cx="124" cy="270" r="12" fill="{GOLD}"/>'),
}


def main():
    pack = pack_tool(sys.argv)
    for name, body in SPRITES.items():
        render(pack, body, OUT / f"{name}.png")


if __name__ == "__main__":
    main()


# The hide-coloured guide: a finished picture that fades from the list as a switch turns on, looping.
PROMPTS_OUT = ROOT / "assets" / "ui" / "atlas" / "prompts"

PROMPT_SPRITES = {
    "guide_card": svg(256, f'<rect x="8" y="8" width="240" height="240" rx="40" fill="{CARD}" stroke="{LINE}" '
                           f'stroke-width="6"/>'
                           f'<circle cx="128" cy="104" r="30" fill="{GOLD}"/>'
                           f'<circle cx="92" cy="92" r="26" fill="{ACCENT}"/><circle cx="164" cy="92" r="26" '
                           f'fill="{ACCENT}"/><circle cx="100" cy="136" r="26" fill="{ACCENT}"/>'
                           f'<circle cx="156" cy="136" r="26" fill="{ACCENT}"/><circle cx="128" cy="114" r="18" '
                           f'fill="{GOLD}"/>'
                           f'<rect x="122" y="150" width="12" height="70" rx="6" fill="{SUCCESS}"/>'
                           f'<path d="M128,196 C110,176 88,178 78,190 C96,206 116,206 128,196 Z" fill="{SUCCESS}"/>'),
    "guide_check": svg(96, f'<circle cx="48" cy="48" r="44" fill="{SUCCESS}"/>'
                           f'<path d="M28,50 L42,64 L70,34" fill="none" stroke="{CARD}" stroke-width="10" '
                           f'stroke-linecap="round" stroke-linejoin="round"/>'),
    "guide_track": svg(160, f'<rect x="4" y="36" width="152" height="88" rx="44" fill="#FFFFFF"/>'),
    "guide_knob": svg(96, f'<circle cx="48" cy="48" r="40" fill="{CARD}" stroke="{LINE}" stroke-width="4"/>'),
}


def guide_skeleton():
    bones = [{"name": "root"}, {"name": "card", "parent": "root", "y": 60},
             {"name": "check", "parent": "card", "x": 80, "y": 80},
             {"name": "switch", "parent": "root", "y": -150}, {"name": "knob", "parent": "switch", "x": -30}]
    slots = [{"name": "card", "bone": "card", "attachment": "guide_card"},
             {"name": "check", "bone": "check", "attachment": "guide_check"},
             {"name": "track", "bone": "switch", "attachment": "guide_track", "color": LINE},
             {"name": "knob", "bone": "knob", "attachment": "guide_knob"}]
    attachments = {"card": {"guide_card": {"region": "guide_card", "size": [200, 200]}},
                   "check": {"guide_check": {"region": "guide_check", "size": [64, 64]}},
                   "track": {"guide_track": {"region": "guide_track", "size": [150, 150]}},
                   "knob": {"guide_knob": {"region": "guide_knob", "size": [72, 72]}}}
    clip_bones = {"knob": {"translate": [[0, 0, 0], [0.6, 0, 0], [0.9, 60, 0, "InOutSine"], [2.0, 60, 0],
                                         [2.3, 0, 0, "InOutSine"]]},
                  "card": {"scale": [[0, 1, 1], [0.9, 1, 1], [1.4, 0.8, 0.8, "InCubic"], [2.0, 0.8, 0.8],
                                     [2.4, 1, 1, "OutBack"]]}}
    clip_slots = {"track": {"color": [[0, LINE], [0.6, LINE], [0.9, ACCENT], [2.0, ACCENT], [2.3, LINE]]},
                  "card": {"color": [[0, "#FFFFFFFF"], [0.9, "#FFFFFFFF"], [1.4, "#FFFFFF00"], [2.0, "#FFFFFF00"],
                                     [2.4, "#FFFFFFFF"]]},
                  "check": {"color": [[0, "#FFFFFFFF"], [0.9, "#FFFFFFFF"], [1.2, "#FFFFFF00"], [2.1, "#FFFFFF00"],
                                      [2.4, "#FFFFFFFF"]]}}
    return {"atlas": {"image": "ui/atlas/prompts"}, "bones": bones, "slots": slots,
            "skins": [{"name": "default", "attachments": attachments}],
            "clips": [{"name": "animation", "duration": 2.6, "bones": clip_bones, "slots": clip_slots}]}


def write_prompts():
    import json
    pack = pack_tool(sys.argv)
    for name, body in PROMPT_SPRITES.items():
        render(pack, body, PROMPTS_OUT / f"{name}.png")
    (ROOT / "assets" / "skeletons" / "hide_colored_guide.json").write_text(
        json.dumps(guide_skeleton(), indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write_prompts()
