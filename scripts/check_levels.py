#!/usr/bin/env python3
"""Fails when a file under src/ includes something that its level may not use (see docs/architecture.md).

Within level 4 the services come in an order, and a service includes only those before it, and of them only the
headers that docs/architecture.md lists as their public face (the facades, last, may use any header below them).
A public header is a face with all it includes: the headers of its own service that it includes are listed too.
Our headers are included by their path from src/, in quotes or brackets alike, without "." or "..".
The includes that still go up the order are listed in scripts/upward_includes.txt until they are cut: a new one
fails, and so does a listed one that has gone, so the list only shrinks."""
import re
import sys
from pathlib import Path

LEVELS = [
    "engine",
    "framework",
    "platform",
    "common",
    "data picture net device commerce progress activities facades",
    "painting minigames",
    "ui",
    "app",
    "desktop",
]
SERVICES = LEVELS[4].split()
FACADES = "facades"
LEVEL_OF = {folder: level for level, folders in enumerate(LEVELS) for folder in folders.split()}
ENGINE_ONLY = re.compile(r"SDL|GLES|EGL/|ft2build|freetype/|hb[.-]|harfbuzz/|box2d/|curl/")
NOT_IN_HEADERS = re.compile(r"nlohmann/json\.hpp")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
ROOT = Path(__file__).resolve().parent.parent
UPWARD = ROOT / "scripts/upward_includes.txt"
FACES_HEADING = "### What each service shows the others"


def public_faces():
    """The headers (or folders, ending in /) that each service shows the others, from docs/architecture.md."""
    faces = {service: [] for service in SERVICES}
    lines = (ROOT / "docs/architecture.md").read_text().splitlines()
    start = lines.index(FACES_HEADING) + 1
    for line in lines[start:]:
        if line.startswith("#"):
            break
        names = re.findall(r"`([^`]+)`", line)
        if line.startswith("- ") and names and names[0] in faces:
            faces[names[0]] += [name for name in names[1:] if name.endswith((".h", "/"))]
    return faces


def is_face(header, names):
    return any(header == name or (name.endswith("/") and header.startswith(name)) for name in names)


def ours(header):
    """Whether an include names one of our headers, however it is bracketed."""
    return header.split("/")[0] in LEVEL_OF and (ROOT / "src" / header).is_file()


def fault(path, folder, bracket, header, faces):
    if any(part in (".", "..") for part in header.split("/")):
        return "write the path from src/, without . or .."
    if bracket == "<" and not ours(header):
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
    if LEVEL_OF[target] == LEVEL_OF[folder] == 4 and target != folder:
        if SERVICES.index(target) > SERVICES.index(folder):
            return f"{folder}/ comes before {target}/ among the services"
        if folder != FACADES and not is_face(header, faces[target]):
            return f"not a public header of {target}/ (docs/architecture.md lists them)"
    return None


def faces_left_open(source, faces):
    """A public header that includes a header of its own service which is not listed shows that one too."""
    faults = []
    for service, names in faces.items():
        for name in names:
            path = source / name
            for number, line in enumerate(path.read_text().splitlines() if path.is_file() else [], 1):
                include = INCLUDE.match(line)
                header = include[2] if include else ""
                if header.split("/")[0] == service and not is_face(header, names):
                    faults.append(f"src/{name}:{number}: {header}: a public header's own includes are public too "
                                  "(list it in docs/architecture.md, or include it where it is used)")
    return faults


def print_counts(source):
    """The include counts between the services, row includes column, as docs/architecture.md shows them."""
    counts = {row: {column: 0 for column in SERVICES} for row in SERVICES}
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        row = path.relative_to(source).parts[0]
        if row not in counts:
            continue
        for line in path.read_text().splitlines():
            include = INCLUDE.match(line)
            column = include[2].split("/")[0] if include and (include[1] == '"' or ours(include[2])) else None
            if column in counts and column != row:
                counts[row][column] += 1
    print("from\\to".ljust(10) + "".join(column.rjust(len(column) + 2) for column in SERVICES))
    for row in SERVICES:
        print(row.ljust(10) + "".join(str(counts[row][column]).rjust(len(column) + 2) for column in SERVICES))


def main():
    source = ROOT / "src"
    if sys.argv[1:] == ["--counts"]:
        print_counts(source)
        return
    faces = public_faces()
    upward = {line.strip() for line in UPWARD.read_text().splitlines() if line.strip() and not line.startswith("#")}
    faults = []
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        name = path.relative_to(source)
        if name.parts[0] not in LEVEL_OF:
            faults.append(f"src/{name}: belongs to no level")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (reason := fault(path, name.parts[0], *include.groups(), faces)):
                if f"src/{name}: {include[2]}" in upward:
                    upward.discard(f"src/{name}: {include[2]}")
                else:
                    faults.append(f"src/{name}:{number}: {include[2]}: {reason}")
    faults += [f"{entry}: no longer goes up; take it out of scripts/upward_includes.txt" for entry in sorted(upward)]
    faults += faces_left_open(source, faces)
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
