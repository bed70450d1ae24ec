#!/usr/bin/env python3
"""Fails when code under src/ reads the wall clock outside the engine and the desktop host.

Every date and time of the game comes from the device clock (engine::DeviceClock), which the player may set apart
from the true time and which a run may start at a given moment; a reading of the system's clock beside it makes a
day that the rest of the game does not see.
"""
import re
import sys
from pathlib import Path

ALLOWED = ("engine", "desktop")
WALL_CLOCK = re.compile(
    r"\b(?:system_clock|utc_clock|tai_clock|gps_clock)::now\b"
    r"|\bstd::time\s*\("
    r"|(?<![\w:.>])time\s*\(\s*(?:nullptr|NULL|0)\s*\)"
    r"|\bgettimeofday\s*\("
    r"|\bCLOCK_REALTIME\b"
)
COMMENT = re.compile(r"//.*")


def main():
    root = Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.relative_to(root).parts[0] in ALLOWED:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if WALL_CLOCK.search(COMMENT.sub("", line)):
                faults.append(f"{path.relative_to(root.parent)}:{number}: reads the wall clock; use engine::DeviceClock")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
