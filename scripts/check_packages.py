#!/usr/bin/env python3
"""Fails when something that the built tree uses comes from a Debian package that packages.txt neither lists nor
pulls in: the headers that the compiler read, the libraries that the programs load (also those opened while the game
runs), the programs that the build and the tests call and the fonts that the game draws with.

Run it after a full build (the tests too): scripts/check_packages.py [BUILD_DIR]
"""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# What CMake, ./run, ./test, the tests and tools/art call by name; the rest of their helpers are Debian's essential
# tools.
PROGRAMS = ["cmake", "ctest", "ninja", "ccache", "mold", "pkg-config", "c++", "clang-format", "python3", "openssl",
            "rsvg-convert", "nginx"]
DEBIAN_BIN = ["/usr/bin", "/usr/sbin", "/bin", "/sbin"]
FONT_PATH = re.compile(r'"(/usr/share/fonts/[^"]+)"')
LOADED = re.compile(r"calling init: (/\S+)")


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options).stdout


def installed():
    lines = run("dpkg-query", "-W", "-f=${Package} ${db:Status-Status} ${Essential}\n").splitlines()
    fields = [line.split() for line in lines]
    return {f[0] for f in fields if f[1] == "installed"}, {f[0] for f in fields if f[1:] == ["installed", "yes"]}


def closure(roots, present):
    """The packages that installing `roots` brings, taking in each choice the alternative installed here."""
    seen, frontier = set(), set(roots)
    while frontier:
        seen |= frontier
        found = set()
        for block in re.split(r"\n(?=\S)", run("apt-cache", "depends", "--important", *sorted(frontier))):
            groups, last = [[]], None
            for line in block.splitlines()[1:]:
                if match := re.match(r"\s+(\|?)(?:Pre)?Depends: <?([^>\s]+)>?", line):
                    last = [match[2]]
                    groups[-1].append(last)
                    if not match[1]:
                        groups.append([])
                elif last is not None:
                    last.append(line.strip())  # a package that provides a virtual one
            found |= {choose(group, present) for group in groups if group}
        frontier = found - seen
    return seen


def choose(group, present):
    for names in group:
        for name in names:
            if name in present:
                return name
    return group[0][-1]


def owners(paths):
    """Maps each file to the package that holds it, also when it is reached through the merged /usr."""
    owner, left = {}, set(paths)
    for strip in ("", "/usr"):
        asked = {path.removeprefix(strip): path for path in left}
        for line in run("dpkg-query", "-S", *sorted(asked)).splitlines():
            packages, _, name = line.partition(": ")
            if name in asked:
                owner[asked[name]] = packages.split(",")[0].split(":")[0].strip()
        left -= owner.keys()
    return owner


def used_files(build):
    headers = {line.strip() for line in run("ninja", "-C", build, "-t", "deps").splitlines() if line[:1] == " "}
    files = {os.path.realpath(h) for h in headers if h.startswith("/") and not h.startswith(os.getcwd())}
    programs = [p for p in Path(build, "bin").iterdir() if p.read_bytes()[:4] == b"\x7fELF"]
    for program in programs:
        files |= {os.path.realpath(m[1]) for m in re.finditer(r"=> (/\S+)", run("ldd", program))}
    with tempfile.TemporaryDirectory(prefix="veyrin-check-packages-") as folder:
        script = Path(folder, "paint.drive")
        # The home screen may take a while on a busy machine.
        script.write_text("wait-window GameMainWindow 120\nwait 2\ndismiss\nopen\nwait 2\npaint 3\nwait 1\n")
        env = dict(os.environ, LD_DEBUG="files")
        drive = subprocess.run([Path(build, "bin/veyrin-drive"), "--data-dir", Path(folder, "data"), script],
                               capture_output=True, text=True, env=env)
        if drive.returncode != 0:
            # Leave out the loader's own lines: the driver's complaint is what matters.
            said = "\n".join(line for line in drive.stderr.splitlines() if not re.match(r"\s*\d+:", line))
            sys.exit(f"the driver failed, so the libraries it opens are unknown:\n{drive.stdout}{said[-2000:]}")
        files |= {os.path.realpath(m[1]) for m in LOADED.finditer(drive.stderr)}
    for program in PROGRAMS:
        found = [Path(d, program) for d in DEBIAN_BIN if Path(d, program).exists()]
        files.add(os.path.realpath(found[0]) if found else f"(no program {program})")
    for source in Path("src").rglob("*.cpp"):
        for font in FONT_PATH.findall(source.read_text()):
            files |= {str(p) for p in Path(font).glob("*.tt[fc]")} if Path(font).is_dir() else {font}
    return {f for f in files if not f.startswith(os.getcwd())}


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    os.chdir(Path(__file__).resolve().parents[1])
    lines = Path("packages.txt").read_text().splitlines()
    listed = [line.strip() for line in lines if line.strip() and not line.startswith("#")]
    present, essential = installed()
    brought = closure(set(listed) | essential, present)
    files = used_files(build)
    owner = owners(sorted(files))
    faults = sorted(f"{path}: no package holds it" for path in files if path not in owner)
    faults += sorted(f"{path}: {owner[path]} is not in packages.txt or pulled in by it"
                     for path in owner if owner[path] not in brought)
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(files)} files from {len(set(owner.values()))} packages, all brought by packages.txt"
          if not faults else f"{len(faults)} files come from outside packages.txt", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
