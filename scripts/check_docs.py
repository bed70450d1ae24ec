#!/usr/bin/env python3
"""Fails when docs/ names a file, a `Class::member` or a layout field `Class.field` that the tree does not have, or
when docs/architecture.md leaves out a folder of src/ (its modules, two deep, each have their line)."""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CODE = re.compile(r"`([^`\n]+)`")
LINK = re.compile(r"\]\(([^)#\s]+)")
PATH = re.compile(r"[\w.-]+(?:/[\w.-]+)*\.(?:h|cpp|py|md|xml|json|txt|cmake|sh|svg|png)|(?:[\w.-]+/)+")
MEMBER = re.compile(r"(?:\w+::)*([A-Z]\w*)::(~?[A-Za-z_]\w*)")
FIELD = re.compile(r"([A-Z]\w*)\.([a-z_]\w*)(?:=.*)?")
# Folders in which a doc may name a file by its path from that folder.
BASES = ["", "src/", "src/engine/", "assets/", "content/", "tools/", "tests/"]
# Names that stand for any class in a pattern, as in `(this, &Class::Method)`.
PLACEHOLDERS = {"Class", "Type", "T"}
SOURCE = (".h", ".cpp", ".py", ".md", ".xml", ".svg", ".cmake", ".sh")
TOP_FOLDERS = {"src", "tests", "tools", "scripts", "docs", "assets", "content", "cmake"}
# The levels' folders, whose paths docs/architecture.md writes from src/: a folder (`net/http`, `picture/caches/`)
# or a module's files without their extension (`app/game_manager`).
SOURCE_FOLDERS = {path.name for path in (ROOT / "src").iterdir() if path.is_dir()}
SOURCE_PATH = re.compile(rf"(?:{'|'.join(sorted(SOURCE_FOLDERS))})(?:/[\w.-]+)+")
ARCHITECTURE = ROOT / "docs/architecture.md"


def tracked_files():
    listed = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [name for name in listed.splitlines() if (ROOT / name).exists()]


class Sources:
    """The C++ files of the tree, searched for the classes that the docs name."""

    def __init__(self, files):
        self.texts = {name: (ROOT / name).read_text(errors="replace") for name in files if name.endswith((".h", ".cpp"))}
        self.defined = {}
        kind = re.compile(r"\b(?:class|struct|namespace|enum(?:\s+class)?)\s+(\w+)\b(?!\s*;)")
        for path, text in self.texts.items():
            for name in set(kind.findall(text)):
                self.defined.setdefault(name, set()).add(path)

    def defining(self, name):
        """The files that define the class, struct, enum or namespace `name`, with their own .h or .cpp beside them."""
        found = self.defined.get(name, set())
        return found | {twin for path in found for twin in (path[:-2] + ".cpp", path[:-4] + ".h") if twin in self.texts}

    def bases(self, name):
        heads = re.compile(rf"\b(?:class|struct)\s+{name}\b[^;{{]*:([^{{;]*)\{{")
        found = set()
        for path in self.defining(name):
            for head in heads.finditer(self.texts[path]):
                found |= set(re.findall(r"(?:public|protected|private)?\s*(?:[\w:]+::)?(\w+)(?:<[^>]*>)?", head[1]))
        return found - {"public", "protected", "private", "final", name, ""}

    def has(self, name, member, quoted, seen=None):
        seen = seen or set()
        seen.add(name)
        pattern = rf'"{member}"' if quoted else rf"\b{re.escape(member)}\b"
        if any(re.search(pattern, self.texts[path]) for path in self.defining(name)):
            return True
        return any(self.has(base, member, quoted, seen) for base in self.bases(name) - seen)


def path_exists(token, doc, files):
    """Whether the tree has the file or folder: from the doc, from a usual base, or as the tail of a tracked path."""
    token = token.strip().rstrip(".,:")
    if token.startswith(("/", "http")) or any(mark in token for mark in "<>*{}$ "):
        return True
    if any(candidate.exists() for candidate in [doc.parent / token, *(ROOT / base / token for base in BASES)]):
        return True
    if token in files.tails:
        return True
    if doc == ARCHITECTURE and SOURCE_PATH.fullmatch(token.rstrip("/")):
        return any((ROOT / "src" / f"{token}{ending}").exists() for ending in (".h", ".cpp"))
    # What the build or a run makes (bundles, data folders, served files) is not in the tree; a source file is.
    return not (token.endswith(SOURCE) or token.split("/")[0] in TOP_FOLDERS)


class Files:
    def __init__(self, names):
        self.tails = set()
        for name in names:
            parts = name.split("/")
            for i in range(len(parts)):
                self.tails.add("/".join(parts[i:]))
                if i + 1 < len(parts):
                    self.tails.update("/".join(parts[i:j]) + "/" for j in range(i + 1, len(parts)))


def main():
    names = tracked_files()
    sources = Sources(names)
    files = Files(names)
    faults = []
    for doc in sorted((ROOT / "docs").rglob("*.md")):
        for number, line in enumerate(doc.read_text().splitlines(), 1):
            where = f"{doc.relative_to(ROOT)}:{number}"
            for link in LINK.findall(line):
                if not link.startswith("http") and not (doc.parent / link).exists():
                    faults.append(f"{where}: no file '{link}'")
            for code in CODE.findall(line):
                checked = PATH.fullmatch(code) or (doc == ARCHITECTURE and SOURCE_PATH.fullmatch(code))
                if checked and not path_exists(code, doc, files):
                    faults.append(f"{where}: no file '{code}'")
                for owner, member in MEMBER.findall(code):
                    if owner in PLACEHOLDERS:
                        continue
                    if not sources.defining(owner):
                        faults.append(f"{where}: no class '{owner}'")
                    elif not sources.has(owner, member, quoted=False):
                        faults.append(f"{where}: '{owner}' has no '{member}'")
                if field := FIELD.fullmatch(code):
                    if sources.defining(field[1]) and not sources.has(field[1], field[2], quoted=True):
                        faults.append(f"{where}: '{field[1]}' has no field '{field[2]}'")
    faults += modules_left_out()
    sys.exit("\n".join(faults) or None)


def modules_left_out():
    """The folders two deep under src/ that docs/architecture.md does not name (itself or a path within it)."""
    named = set()
    lines = ARCHITECTURE.read_text().splitlines()
    # The list of public headers names files, not modules.
    faces = lines.index("### What each service shows the others")
    ends = next(number for number in range(faces + 1, len(lines)) if lines[number].startswith("#"))
    for line in lines[:faces] + lines[ends:]:
        for code in CODE.findall(line):
            parts = code.rstrip("/").split("/")
            named.update("/".join(parts[:depth]) for depth in range(1, len(parts) + 1))
    source = ROOT / "src"
    modules = sorted(str(folder.relative_to(source)) for folder in source.glob("*/*") if folder.is_dir())
    return [f"docs/architecture.md: no line for src/{module}" for module in modules if module not in named]


if __name__ == "__main__":
    main()
