#!/usr/bin/env python3
"""Plays the game at random over many seeds, each on a fresh data folder, and says which seeds went wrong.

Each seed runs `monkey SECONDS SEED` in veyrin-drive from a usable home screen. A seed fails when the driver fails
(a logged exception, or the home screen not reached again), or the program dies (a crash, a sanitizer's report).
Its log is kept in the output folder: its command lines (not those that start with '#' or '[') replay what it did,
as far as the game's real-time loading lets a replay follow the same path.

    scripts/monkey.py --drive build/sanitize/bin/veyrin-drive --seconds 300 --seeds 1-24 --jobs 3
"""

import argparse
import concurrent.futures
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

TO_HOME = "wait-window GameMainWindow 120\nwait 3\ndismiss\n"


def seeds(text):
    found = []
    for part in text.split(","):
        low, _, high = part.partition("-")
        found.extend(range(int(low), int(high or low) + 1))
    return found


def play(drive, seconds, seed, out, sets):
    folder = pathlib.Path(tempfile.mkdtemp(prefix=f"veyrin-monkey-{seed}-"))
    script = folder / "monkey.drive"
    script.write_text(f"{TO_HOME}monkey {seconds} {seed}\n")
    log = out / f"seed-{seed}.log"
    started = time.monotonic()
    with log.open("w") as printed:
        command = [drive, "--data-dir", str(folder / "data")]
        for item in sets:
            command += ["--set", item]
        ran = subprocess.run(command + [str(script)], stdout=printed, stderr=subprocess.STDOUT)
    shutil.rmtree(folder, ignore_errors=True)
    text = log.read_text(errors="replace")
    why = ""
    if ran.returncode != 0:
        lines = [line for line in text.splitlines() if line.startswith("veyrin-drive:") or "Sanitizer" in line
                 or "runtime error" in line]
        why = lines[0] if lines else f"exit {ran.returncode}"
    return seed, why, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--seconds", type=float, default=300, help="game time for each seed")
    parser.add_argument("--seeds", default="1-8", help="such as 1-24 or 3,7,9")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--out", default="monkey-logs")
    parser.add_argument("--set", action="append", default=[],
                        help="a setting for veyrin-drive, KEY=VALUE")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    failed = 0
    chosen = seeds(args.seeds)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(play, args.drive, args.seconds, seed, out, args.set) for seed in chosen]
        for run in concurrent.futures.as_completed(runs):
            seed, why, took = run.result()
            failed += bool(why)
            print(f"seed {seed}: {'FAILED ' + why if why else 'ok'} ({took:.0f} s)", flush=True)
    print(f"{len(chosen)} seeds, {len(chosen) * args.seconds:.0f} s of game time, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
