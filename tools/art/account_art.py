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
from home_art import ROOT, CARD, INK, MUTED, LINE, ACCENT, SECOND, GOLD, SUCCESS, svg, render  # noqa: E402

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
    pack = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "release" / "bin" / "veyrin-pack")
    for name, body in SPRITES.items():
        render(pack, body, OUT / f"{name}.png")


if __name__ == "__main__":
    main()
