#!/usr/bin/env python3
"""Lists the registered components that nothing uses: a class registered with `ENGINE_COMPONENT` whose name appears
in no layout or package under assets/ and content/, and in no source file under src/ or tests/ other than its own
(the files that declare, define and register it). Each such class either waits for a caller, which its comment
names, or can go."""
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
REGISTERED = re.compile(r"ENGINE_COMPONENT\((\w+)\)")


def main():
    sources = {path: path.read_text() for folder in ("src", "tests") for path in (ROOT / folder).rglob("*")
               if path.suffix in (".h", ".cpp")}
    layouts = [path.read_text(errors="ignore") for folder in ("assets", "content") for path in (ROOT / folder).rglob("*")
               if path.suffix in (".xml", ".json")]
    for path, text in sorted(sources.items()):
        if path.is_relative_to(ROOT / "tests"):
            continue  # a test's own components
        for name in REGISTERED.findall(text):
            word = re.compile(rf"\b{name}\b")
            declared = {other.with_suffix("") for other, body in sources.items()
                        if re.search(rf"\b(?:class|struct)\s+{name}\b[^;]*\{{", body)}
            own = {other for other in sources if other == path or other.with_suffix("") in declared}
            used = any(word.search(body) for other, body in sources.items() if other not in own)
            if not used and not any(word.search(layout) for layout in layouts):
                print(f"{path.relative_to(ROOT)}: {name}")


if __name__ == "__main__":
    main()
