#!/usr/bin/env python3
"""Kills the game (SIGKILL) at random moments of starting, painting, finishing, buying and saving, again and again.

Each run of the game plays on the same data folder. It starts, reaches its home screen and pauses (which saves
everything); there, at its checkpoint, the trial checks the whole game against what was on disk when the game was
last killed: no record may be missing and the player's record may have lost nothing (every picture is still there
with at least its progress and its finish, every liked picture still liked, and no prop count lower), and the start
logged no error line (a kill is no damage, and nothing that was saved may read as lost). Then the play goes on: a
picture opened and partly painted, a pause, the picture painted to the end, random play where purchases and syncs
come up. At a random moment of the run, the start included, the game is killed, and the next run checks again. A
kill before the checkpoint is checked by the next checkpoint, which holds the game to all that was on disk then.

The moment of a kill is drawn over the length of a whole run, measured on the runs that ended by themselves, so that
each run is killed about once wherever it was.

    scripts/kills.py --drive build/release/bin/veyrin-drive --kills 1000 --jobs 2 --keep /tmp/kills
"""

import argparse
import json
import pathlib
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TO_CHECKPOINT = """wait-window GameMainWindow 120
wait 3
dismiss
pause
checkpoint {mark}
"""
PLAY = TO_CHECKPOINT + """resume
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
RECORD = "PlayerSave/user.player"
PROPS = ("coinCount", "hintCount", "bucketCount")
# Until runs have ended by themselves, the length over which a kill is drawn.
FIRST_RUN_SECONDS = 10
LENGTHS_KEPT = 9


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


class Trial:
    """Kills and checks on one data folder."""

    def __init__(self, drive, folder, seed, most_seconds, say):
        self.drive, self.folder, self.most_seconds, self.say = drive, folder, most_seconds, say
        self.dice = random.Random(seed)
        self.data = folder / "data"
        self.log = folder / "kills.log"
        self.script, self.mark, self.run_log = folder / "play.drive", folder / "checkpoint", folder / "run.log"
        self.lengths = []
        # What was on disk when the game was last stopped, which the next checkpoint holds it to.
        self.kept, self.before = None, None
        self.kills = self.checked = self.checks = self.ended = 0
        self.pending = 0  # Kills since the last checkpoint.
        self.findings = []

    def length(self):
        if self.most_seconds:
            return self.most_seconds
        return statistics.median(self.lengths) if self.lengths else FIRST_RUN_SECONDS

    def snapshot(self, run):
        self.kept = records(self.data)
        try:
            self.before = player(self.data)
        except ValueError as error:
            self.findings.append(f"run {run}: the player's record on disk does not read: {error}")
            self.before = None

    def check(self, run, pending):
        """The whole-game check at a checkpoint, against the disk at the last stop."""
        found = []
        text = self.run_log.read_text(errors="replace")
        errors = [line for line in text.splitlines() if line.startswith("[error]")]
        if errors:
            found.append(f"the start logged an error: {errors[0]}")
        if self.kept is not None:
            missing = sorted(set(self.kept) - set(records(self.data)))
            if missing:
                found.append(f"records gone: {missing}")
            try:
                found += lost(self.before, player(self.data))
            except ValueError as error:
                found.append(f"the player's record does not read after the start: {error}")
        self.checks += 1
        self.checked += pending
        self.findings += [f"run {run}: {text}" for text in found]
        return found

    def run(self, number, script, kill_after):
        """One run of the game; answers whether it was killed, whether it passed its checkpoint, and its exit code."""
        self.script.write_text(script)
        self.mark.unlink(missing_ok=True)
        self.run_log.unlink(missing_ok=True)
        started = time.monotonic()
        looked = False
        with self.run_log.open("w") as out:
            child = subprocess.Popen([self.drive, "--data-dir", str(self.data), str(self.script)], stdout=out,
                                     stderr=subprocess.STDOUT)
            while child.poll() is None:
                if not looked and self.mark.exists():
                    out.flush()
                    for finding in self.check(number, self.pending):
                        self.say(f"  {finding}")
                    self.pending = 0
                    looked = True
                    self.mark.unlink()
                if kill_after is not None and time.monotonic() - started >= kill_after:
                    child.send_signal(signal.SIGKILL)
                    child.wait()
                    break
                time.sleep(0.005)
        killed = child.returncode == -signal.SIGKILL
        with self.log.open("a") as out:
            out.write(self.run_log.read_text(errors="replace"))
        if not killed and child.returncode == 0:
            self.lengths = (self.lengths + [time.monotonic() - started])[-LENGTHS_KEPT:]
        return killed, looked, child.returncode

    def play(self, kills, stop_at):
        number = 0
        while self.kills < kills and time.monotonic() < stop_at:
            number += 1
            moment = self.dice.uniform(0.2, self.length())
            script = PLAY.format(mark=self.mark, rooms=self.dice.randint(1, 40), seed=self.dice.randint(0, 2**32 - 1))
            with self.log.open("a") as out:
                out.write(f"=== run {number}: kill after {moment:.2f} s\n")
            killed, looked, code = self.run(number, script, moment)
            if not killed and not looked:
                self.findings.append(f"run {number}: the game did not reach its checkpoint (exit {code})")
                self.say(f"  {self.findings[-1]}")
            self.snapshot(number)
            if killed:
                self.kills += 1
                self.pending += 1
                self.say(f"run {number}: killed after {moment:.1f} s{'' if looked else ', before its checkpoint'}, "
                         f"{len((self.before or {}).get('myPictures', []))} pictures kept")
            else:
                self.ended += 1
        # The last kill is checked by a run that only starts, reaches its checkpoint and quits.
        if self.pending:
            number += 1
            _, looked, code = self.run(number, TO_CHECKPOINT.format(mark=self.mark), None)
            if not looked:
                self.findings.append(f"run {number}: the game did not reach its checkpoint (exit {code})")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--kills", type=int, default=200, help="kills in all, shared among the jobs")
    parser.add_argument("--seconds", type=float, help="stop killing after this long, and check the last kills")
    parser.add_argument("--jobs", type=int, default=1, help="trials side by side, each on a data folder of its own")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--most-seconds", type=float,
                        help="draw a kill's moment up to this long after the start, instead of over a whole run")
    parser.add_argument("--keep", help="a folder to keep the data and the logs in")
    args = parser.parse_args()
    folder = pathlib.Path(args.keep or tempfile.mkdtemp(prefix="veyrin-kills-"))
    folder.mkdir(parents=True, exist_ok=True)
    lock = threading.Lock()

    def say(text):
        with lock:
            print(text, flush=True)

    started = time.monotonic()
    stop_at = started + args.seconds if args.seconds else float("inf")
    trials = []
    for job in range(args.jobs):
        place = folder / f"job-{job + 1}" if args.jobs > 1 else folder
        place.mkdir(parents=True, exist_ok=True)
        share = args.kills // args.jobs + (job < args.kills % args.jobs)
        prefix = f"[job {job + 1}] " if args.jobs > 1 else ""
        trials.append((Trial(args.drive, place, args.seed + job * 7919, args.most_seconds,
                             lambda text, prefix=prefix: say(prefix + text)), share))
    threads = [threading.Thread(target=trial.play, args=(share, stop_at)) for trial, share in trials]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    findings = [finding for trial, _ in trials for finding in trial.findings]
    for finding in findings:
        print(finding)
    kills = sum(trial.kills for trial, _ in trials)
    print(f"{kills} kills, {sum(trial.checked for trial, _ in trials)} of them checked at "
          f"{sum(trial.checks for trial, _ in trials)} checkpoints; {sum(trial.ended for trial, _ in trials)} runs "
          f"that ended first; in {time.monotonic() - started:.0f} s: {len(findings)} findings")
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if findings or kills == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
