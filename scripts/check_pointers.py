#!/usr/bin/env python3
"""Fails when a screen keeps a raw pointer (or a reference, or a container of pointers) to a stored record as a member.

A record (a type that lists its fields with `VEYRIN_JSON_FIELDS`) lives in its service's store, which may grow, be
loaded again or drop it between two frames; a pointer to it is good only for the frame that looked it up. A window,
a component or the painting and game screens under ui/, minigames/ and painting/ hold the record's id and look it
up when they need it (as `TidyActivityListItem::level()` does), or share ownership of what the service hands out.
"""
import re
import sys
from pathlib import Path

SCREENS = ("ui", "minigames", "painting")
RECORD = re.compile(r"VEYRIN_JSON_FIELDS\(\s*(\w+)")


def code_only(text):
    """The text with comments and strings blanked, so that only code is matched; lines stay in place."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m[0]), text)


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    records = set()
    for path in source.rglob("*.h"):
        records.update(RECORD.findall(path.read_text()))
    names = "|".join(sorted(records))
    # A member: a type that ends in a record's name, a star and a name, perhaps `= nullptr`, and nothing else.
    member = re.compile(
        rf"^[ \t]+(?:const[ \t]+)?(?:\w+::)*({names})[ \t]*(?:const[ \t]*)?\*[ \t]*(?:const[ \t]+)?\w+"
        rf"[ \t]*(?:=[ \t]*nullptr[ \t]*|\{{[ \t]*\}}[ \t]*)?;",
        re.M,
    )
    # A reference member, or a container or wrapper of such pointers (`std::vector<MyPictureInfo*>`), holds them as
    # well.
    held = re.compile(
        rf"^[ \t]+(?:const[ \t]+)?(?:\w+::)*({names})[ \t]*(?:const[ \t]*)?&[ \t]*\w+[ \t]*;"
        rf"|^[ \t]+(?:const[ \t]+)?[\w:]+<[^;()]*?\b({names})[ \t]*(?:const[ \t]*)?\*[^;()]*>[ \t]*\w+"
        rf"[ \t]*(?:=[^;]*|\{{[^;]*\}})?;",
        re.M,
    )
    faults = []
    for folder in SCREENS:
        for path in sorted((source / folder).rglob("*.h")):
            code = code_only(path.read_text())
            for match in [*member.finditer(code), *held.finditer(code)]:
                line = code.count("\n", 0, match.start()) + 1
                record = next(group for group in match.groups() if group)
                faults.append(
                    f"src/{path.relative_to(source)}:{line}: a member points into the record '{record}'; "
                    "hold its id and look it up"
                )
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
