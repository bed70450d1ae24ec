#!/usr/bin/env python3
"""Fails when a slot (a callable that a level keeps for a higher level to fill) is declared outside its level's list.

A level that must call up into a higher one declares the call as a static member of the one struct in its
`src/<folder>/slots.h`, and start-up fills it (see docs/architecture.md). So a public static member or a
namespace-scope `inline` variable under src/ whose type is a `std::function`, a function pointer, an alias of either,
or a struct of a slots header, found anywhere else, is a fault; so is a public static setter that takes such a
callable, unless it is a seam listed below. A private one is the class's own state (a pending answer, a bound entry
point). The engine is left out: it fills its few hooks itself and names them in its own docs. And every slot must
be named in the table of tests/desktop/slots_test.cpp, which checks that start-up has filled it.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE = ROOT / "src"
STARTUP_TEST = ROOT / "tests/desktop/slots_test.cpp"
UNCHECKED = {"engine"}
# Setters that take a callable and are not slots, with why.
SEAMS = {
    ("common/time/time_center.h", "SetMonotonicClock"): "a test's own clock; the boot clock is the default",
    ("device/native/texture_native_lib.h", "SetEntryPoints"): "the native library's entry points, when it is linked",
}

ALIAS = re.compile(r"using\s+(\w+)\s*=\s*(?:std::function<|[\w:<>,\s]+\(\s*\*\s*\))")
STRUCT = re.compile(r"struct\s+(\w+)\s*\{")
FUNCTION_POINTER = re.compile(r"^\s*(?:static\s+(?:inline\s+)?|inline\s+)[\w:<>,\s*&]+\(\s*\*\s*(\w+)\s*\)\s*\(", re.M)
ACCESS = re.compile(r"\b(public|private|protected)\s*:|\b(class|struct)\s+\w+[^;{]*\{")
SLOTS_STRUCT = re.compile(r"struct\s+(\w*Slots)\s*\{(.*?)\n\};", re.S)
SLOT_NAME = re.compile(r"^\s*static\s+inline\s+.*?(?:\(\s*\*\s*(\w+)\s*\)|(\w+)\s*(?:=[^;]*)?;)", re.M)


def code_only(text):
    """The text with comments and strings blanked, lines kept in place."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m[0]), text)


def is_public(code, at):
    """Whether a member declared at `at` is public: the last access label or class head before it says so."""
    last = None
    for match in ACCESS.finditer(code, 0, at):
        last = match
    return last is None or last[1] == "public" or last[2] == "struct"


def callable_declarations(code, types):
    """(line, name) of every public static member, inline variable or setter of a callable type in the code."""
    type_pattern = r"(?:std::function<.*?>|\b(?:" + "|".join(sorted(types)) + r"))" if types else r"std::function<.*?>"
    by_type = re.compile(r"^\s*(?:static\s+(?:inline\s+)?|inline\s+)(?:const\s+)?" + type_pattern + r"\s+(\w+)\s*[;={]", re.M)
    setter = re.compile(r"^\s*static\s+void\s+(Set\w+)\s*\(\s*(?:const\s+)?" + type_pattern + r"[\s&]", re.M)
    for pattern in (by_type, FUNCTION_POINTER, setter):
        for match in pattern.finditer(code):
            if is_public(code, match.start()):
                yield code.count("\n", 0, match.start(1)) + 1, match[1]


def main():
    files = sorted(path for path in [*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]
                   if path.relative_to(SOURCE).parts[0] not in UNCHECKED)
    lists = [path for path in files if path.name == "slots.h" and len(path.relative_to(SOURCE).parts) == 2]
    codes = {path: code_only(path.read_text()) for path in files}
    types = {name for code in codes.values() for name in ALIAS.findall(code)}
    types |= {name for path in lists for name in STRUCT.findall(codes[path]) if not name.endswith("Slots")}
    faults = []
    for path, code in codes.items():
        if path in lists:
            continue
        for line, name in callable_declarations(code, types):
            if (path.relative_to(SOURCE).as_posix(), name) in SEAMS:
                continue
            faults.append(f"src/{path.relative_to(SOURCE)}:{line}: '{name}' is a slot; declare it in its level's slots.h")
    table = STARTUP_TEST.read_text() if STARTUP_TEST.exists() else ""
    named = code_only(table)
    for path in lists:
        for struct, body in SLOTS_STRUCT.findall(codes[path]):
            for match in SLOT_NAME.finditer(body):
                slot = match[1] or match[2]
                # Named in the test's table of slots, and read in its code.
                if f'{{"{struct}::{slot}",' not in table or not re.search(rf"\b{struct}::{slot}\b", named):
                    faults.append(f"src/{path.relative_to(SOURCE)}: {struct}::{slot} is not checked by "
                                  f"{STARTUP_TEST.relative_to(ROOT)}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
