#!/usr/bin/env python3
"""Fails when a file under src/ includes something that its level may not use (see docs/architecture.md)."""
import re
import sys
from pathlib import Path

LEVELS = [
    "engine",
    "framework",
    "platform",
    "common",
    "data net device picture progress commerce activities",
    "painting minigames",
    "ui",
    "app",
    "desktop",
]
LEVEL_OF = {folder: level for level, folders in enumerate(LEVELS) for folder in folders.split()}
ENGINE_ONLY = re.compile(r"SDL|GLES|EGL/|ft2build|freetype/|hb[.-]|harfbuzz/|box2d/|curl/")
NOT_IN_HEADERS = re.compile(r"nlohmann/json\.hpp")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault(path, folder, bracket, header):
    if bracket == "<":
        if folder != "engine" and ENGINE_ONLY.match(header):
            return "only the engine may include this library"
        if path.suffix == ".h" and NOT_IN_HEADERS.match(header):
            return "too heavy for a header"
        return None
    target = header.split("/")[0]
    if target not in LEVEL_OF:
        return "write the path from src/"
    if LEVEL_OF[target] > LEVEL_OF[folder]:
        return f"{folder}/ may not use {target}/"
    return None


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        name = path.relative_to(source)
        if name.parts[0] not in LEVEL_OF:
            faults.append(f"src/{name}: belongs to no level")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (reason := fault(path, name.parts[0], *include.groups())):
                faults.append(f"src/{name}:{number}: {include[2]}: {reason}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
