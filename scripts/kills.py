#!/usr/bin/env python3
"""Kills the game (SIGKILL) at random moments of painting, finishing, buying and saving, and starts it again.

Each round plays on the same data folder: it opens a picture, paints part of it, pauses (which saves everything),
paints it to the end, and plays at random, where purchases come up. At a random moment the game is killed. The
records on disk then are what had been saved; the game must start again from them, reach its home screen and close,
and afterwards no record may be missing and the player's record may have lost nothing: every picture is still there
with at least its progress and its finish, every liked picture still liked, and no prop count lower. The restart
logs no error line: a kill is no damage, and nothing that was saved may read as lost.

    scripts/kills.py --drive build/release/bin/veyrin-drive --kills 200
"""

import argparse
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PLAY = """wait-window GameMainWindow 120
wait 2
dismiss
open
wait-window Panel_PaintView_Third 30
paint {rooms}
pause
resume
paint all
wait 3
dismiss
monkey 90 {seed}
"""
RESTART = "wait-window GameMainWindow 120\nwait 3\ndismiss\npause\n"
RECORD = "PlayerSave/user.player"
PROPS = ("coinCount", "hintCount", "bucketCount")


def records(data):
    """The record files that a kill must not lose, by path within the data folder."""
    folder = data / "PlayerSave"
    return sorted(str(path.relative_to(data)) for path in folder.glob("*") if path.is_file()) if folder.is_dir() else []


def player(data):
    path = data / RECORD
    return json.loads(path.read_text()) if path.exists() else None


def lost(before, after):
    """What the player's record lost between the kill and the restart, as texts."""
    if before is None:
        return []
    if after is None:
        return ["the player's record is gone"]
    found = []
    pictures = {info["picNameID"]: info for info in after.get("myPictures", [])}
    for info in before.get("myPictures", []):
        now = pictures.get(info["picNameID"])
        if now is None:
            found.append(f"picture {info['picNameID']} is gone")
        elif now["paintProgress"] + 1e-6 < info["paintProgress"] or (info["isFinished"] and not now["isFinished"]):
            found.append(f"picture {info['picNameID']} went back from {info['paintProgress']} to {now['paintProgress']}")
    for name in ("myLikePictures", "myCoinUnlockVideoPictures", "myWatchUnlockVideoPictures"):
        missing = set(map(str, before.get(name, []))) - set(map(str, after.get(name, [])))
        if missing:
            found.append(f"{name} lost {sorted(missing)}")
    for prop in PROPS:
        was, now = before.get("extraInfo", {}).get(prop, 0), after.get("extraInfo", {}).get(prop, 0)
        if now < was:
            found.append(f"{prop} went down from {was} to {now}")
    return found


def run(drive, data, script, log, kill_after=None):
    """Runs a script; answers whether it was killed, and its exit code."""
    command = [drive, "--data-dir", str(data), str(script)]
    with log.open("a") as out:
        child = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT)
        try:
            child.wait(timeout=kill_after)
            return False, child.returncode
        except subprocess.TimeoutExpired:
            child.send_signal(signal.SIGKILL)
            child.wait()
            return True, child.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--most-seconds", type=float, default=40, help="the latest moment of a kill, from the start")
    parser.add_argument("--keep", help="a folder to keep the data and the logs in")
    args = parser.parse_args()
    dice = random.Random(args.seed)
    folder = pathlib.Path(args.keep or tempfile.mkdtemp(prefix="veyrin-kills-"))
    folder.mkdir(parents=True, exist_ok=True)
    data = folder / "data"
    log = folder / "kills.log"
    script, restart = folder / "play.drive", folder / "restart.drive"
    restart.write_text(RESTART)
    kills = finished = 0
    findings = []
    reported = 0
    started = time.monotonic()
    for round_ in range(1, args.kills + 1):
        script.write_text(PLAY.format(rooms=dice.randint(1, 40), seed=dice.randint(0, 2**32 - 1)))
        moment = dice.uniform(1, args.most_seconds)
        with log.open("a") as out:
            out.write(f"=== round {round_}: kill after {moment:.2f} s\n")
        # A play that ends early (a picture finished, a tap that missed) is followed by another until the kill.
        deadline = time.monotonic() + moment
        killed = False
        while not killed and time.monotonic() < deadline - 1:
            killed, _ = run(args.drive, data, script, log, deadline - time.monotonic())
        kills += killed
        finished += not killed
        kept = records(data)
        try:
            before = player(data)
        except ValueError as error:
            findings.append(f"round {round_}: the player's record on disk does not read: {error}")
            before = None
        with log.open("a") as out:
            out.write(f"=== round {round_}: restart\n")
        restarted = folder / "restart.log"
        restarted.unlink(missing_ok=True)
        _, code = run(args.drive, data, restart, restarted)
        text = restarted.read_text(errors="replace")
        with log.open("a") as out:
            out.write(text)
        if code != 0:
            findings.append(f"round {round_}: the game did not start again (exit {code})")
            continue
        # A kill loses at most what was not saved yet, which is no fault of the records: nothing to report.
        errors = [line for line in text.splitlines() if line.startswith("[error]")]
        if errors:
            findings.append(f"round {round_}: the restart logged an error: {errors[0]}")
        missing = sorted(set(kept) - set(records(data)))
        if missing:
            findings.append(f"round {round_}: records gone: {missing}")
        try:
            findings += [f"round {round_}: {text}" for text in lost(before, player(data))]
        except ValueError as error:
            findings.append(f"round {round_}: the player's record does not read after the restart: {error}")
        print(f"round {round_}: {'killed' if killed else 'ended'} after {moment:.1f} s, "
              f"{len((before or {}).get('myPictures', []))} pictures kept", flush=True)
        for finding in findings[reported:]:
            print(f"  {finding}", flush=True)
        reported = len(findings)
    for finding in findings:
        print(finding)
    print(f"{kills} kills and {finished} rounds that ended first, in {time.monotonic() - started:.0f} s: "
          f"{len(findings)} findings")
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
