#!/usr/bin/env python3
"""Damages the game's stored files, one kind at a time, in each of four ways, and starts the game on each result.

First a play fills a data folder: it paints part of a picture, leaves it and pauses, so that every record the game
keeps is on the disk. Then, for every kind of stored file (the files of one folder with one
suffix, such as the step records or the painted thumbnails; the preferences with their journal as one), and for
each way of damage (cut to half, bytes flipped, bytes zeroed, deleted), a copy of the folder is damaged and the game
starts on it, reaches its home screen, opens the picture that was left half painted, paints one more region and
leaves it. Each start must not crash,
must reach home, and may lose from the player's record only what it logs: a start that lost a picture's progress, a
finished picture, a liked picture or props without a warning or an error line is a finding, and so is any loss when
the damaged kind has a second copy.

    scripts/damage.py --drive build/release/bin/veyrin-drive
"""

import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from kills import lost, player  # noqa: E402

PLAY = """wait-window GameMainWindow 120
wait 2
dismiss
open
wait-window Panel_PaintView_Third 30
paint 12
back
wait 3
dismiss
pause
resume
wait 2
"""
START = """wait-window GameMainWindow 120
wait 3
dismiss
open {picture}
wait-window Panel_PaintView_Third 30
paint 1
back
wait 3
dismiss
pause
"""
DAMAGES = ("cut", "flipped", "zeroed", "deleted")
# Kinds whose every file has a second copy beside it: damage to one copy must lose nothing.
COPIED = {"PicSave/*.pg", "PicSave/*.pg.copy", "PlayerSave/user.player"}


def kinds(data):
    """One file of each stored kind, by its pattern within the data folder; the preferences count as one kind."""
    found = {}
    for path in sorted(data.rglob("*")):
        if not path.is_file() or path.stat().st_size == 0:
            continue
        relative = path.relative_to(data)
        if relative.name.startswith("preferences.sqlite"):
            found.setdefault("preferences.sqlite*", [data / "preferences.sqlite", data / "preferences.sqlite-wal"])
            continue
        suffix = "".join(relative.suffixes) or relative.name
        folder = relative.parent.as_posix()
        pattern = f"{folder}/*{suffix}" if relative.suffixes else relative.as_posix()
        if relative.as_posix() == "PlayerSave/user.player":
            pattern = relative.as_posix()
        found.setdefault(pattern, [path])
    return found


def damage(path, how):
    if not path.exists():
        return
    if how == "deleted":
        path.unlink()
        return
    data = bytearray(path.read_bytes())
    if how == "cut":
        data = data[: len(data) // 2]
    elif how == "flipped":
        for i in range(0, len(data), 7):
            data[i] ^= 0x5A
    else:
        data = bytearray(len(data))
    path.write_bytes(bytes(data))


def run(drive, data, script, log):
    with log.open("w") as out:
        ran = subprocess.run([drive, "--data-dir", str(data), str(script)], stdout=out, stderr=subprocess.STDOUT,
                             timeout=600)
    return ran.returncode, log.read_text(errors="replace")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--keep", help="a folder to keep the data and the logs in")
    args = parser.parse_args()
    folder = pathlib.Path(args.keep or tempfile.mkdtemp(prefix="veyrin-damage-"))
    folder.mkdir(parents=True, exist_ok=True)
    base = folder / "base"
    play, start = folder / "play.drive", folder / "start.drive"
    play.write_text(PLAY)
    shutil.rmtree(base, ignore_errors=True)
    code, _ = run(args.drive, base, play, folder / "play.log")
    if code != 0:
        print(f"the play that fills the folder failed (exit {code}); see {folder / 'play.log'}")
        return 1
    before = player(base)
    started = [info["picNameID"] for info in before.get("myPictures", []) if not info.get("isFinished")]
    if not started:
        print("the play left no picture half painted")
        return 1
    start.write_text(START.format(picture=started[0]))
    findings = []
    starts = 0
    for pattern, paths in kinds(base).items():
        for how in DAMAGES:
            trial = folder / "trial"
            shutil.rmtree(trial, ignore_errors=True)
            shutil.copytree(base, trial)
            for path in paths:
                damage(trial / path.relative_to(base), how)
            name = f"{pattern.replace('/', '_').replace('*', 'x')}-{how}"
            code, text = run(args.drive, trial, start, folder / f"{name}.log")
            starts += 1
            what = f"{pattern} {how}"
            if code != 0:
                crashed = code < 0 or "Sanitizer" in text or "runtime error" in text
                findings.append(f"{what}: {'crashed' if crashed else 'did not reach home'} (exit {code})")
                continue
            try:
                loss = lost(before, player(trial))
            except (ValueError, json.JSONDecodeError) as error:
                loss = [f"the player's record does not read: {error}"]
            logged = any(line.startswith(("[error]", "[warning]")) for line in text.splitlines())
            if loss and pattern in COPIED:
                findings.append(f"{what}: lost what a second copy holds: {loss}")
            elif loss and not logged:
                findings.append(f"{what}: lost without a line in the log: {loss}")
            print(f"{what}: {'lost ' + str(loss) if loss else 'nothing lost'}{', logged' if logged else ''}",
                  flush=True)
    for finding in findings:
        print(finding)
    print(f"{starts} starts on damaged folders: {len(findings)} findings")
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
