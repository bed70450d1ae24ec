#!/usr/bin/env python3
"""Makes a contact sheet of the game's windows and pop-ups, and an index page of them.

Every scene below is played by veyrin-drive from a fresh data folder, once for each device shape (phone, notched
phone, tablet) and each language (English, Chinese), taking a screenshot of each state that changes a window's
layout: empty, loading, failed, full, long texts, locked, signed in and out. The windows' look tests add the states
that a running game reaches only by chance (pop-ups, rewards, guides), in English on the same three shapes, and the
journeys add the roads that take many steps (an activity played through, a purchase), in English on the phone.
All of it goes into the folder given, with index.html on top, and library.html beside it: every picture of the
catalogue as the build made it, line thumbnail and finished, with its name, classes and kind:

    tools/contact_sheet.py /tmp/sheets              # everything, three processes at a time
    tools/contact_sheet.py /tmp/sheets --only settings,blocked --languages English
    tools/contact_sheet.py /tmp/sheets --library                        # only the pictures

The build must be current (./run --build-only, and the tests' targets for the look tests).
"""

import argparse
import concurrent.futures
import datetime
import html
import json
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent

DEVICES = {
    "phone": ["device.screen_width=1080", "device.screen_height=1920"],
    "notch": ["device.notch=true", "device.screen_width=1080", "device.screen_height=2340"],
    "tablet": ["device.tablet=true", "device.screen_width=1536", "device.screen_height=2048"],
}
LANGUAGES = {"English": "en", "ChineseSimplified": "zh"}
TODAY = datetime.date.today().strftime("%Y-%m-%d 10:00")
TOMORROW = (datetime.date.today() + datetime.timedelta(days=1)).strftime("%Y-%m-%d 10:00")

# From start to a usable home screen, with the start-up pop-ups closed as a player would.
HOME = "wait-window GameMainWindow 120\nwait 3\ndismiss\nwait 1\n"
# A flick up the list under the middle of the screen.
FLICK = "drag {at 0.5 0.8} {at 0.5 0.3}\nwait 1.5\n"
# A picture and a jigsaw group blocked from their long-press menus, from the Jigsaw category.
BLOCK_SOME = ("tap-text {text Jigsaw}\nwait 3\nhold JigsawTotalListItem0/root/grid/piece_0/btn 1.2\nwait 1\n"
              "tap blockBtn\nwait 2\ntap-text {text All}\nwait 3\nhold NormalTotalListItem0/root/cell/btn 1.2\n"
              "wait 1\ntap blockBtn\nwait 2\n")
# The settings page, once its sign-in guide has come and been closed.
SETTINGS = "tap btn_setting\nwait-window Panel_GameSetting\nwait 2\ntap-at {at 0.5 0.045}\nwait 1\n"


class Scene:
    """A road through the game: the driver's lines, in which `{shot NAME}` takes the screenshot of state NAME,
    `{at X Y}` is the point at those fractions of the screen's width and height, and `{text WORDS}` is the text that
    the game shows for WORDS in the run's language."""

    def __init__(self, name, about, script, sets=(), args=(), before=None):
        self.name, self.about, self.script, self.sets, self.args = name, about, script, list(sets), list(args)
        # A first start on the same data folder, with its own arguments, for what opens only on a later day.
        self.before = before

    def states(self):
        return re.findall(r"\{shot ([a-z0-9_]+)\}", self.script)


SCENES = [
    Scene("home", "The home screen's tabs on a fresh phone, signed out, and its start",
          "wait 0.3\n{shot splash}\nwait-window GameMainWindow 120\nwait 3\n{shot first_popups}\ndismiss\n"
          "wait 2\n{shot gallery}\n" + FLICK + "{shot gallery_scrolled}\n"
          "tap menu_Feature\nwait 3\n{shot featured}\ntap Guide_Target_EventSwitch/btn\nwait 3\n{shot events}\n"
          "tap menu_Daily\nwait 3\n{shot daily}\ntap menu_Mine\nwait 3\n{shot my_works_empty}\n"
          "tap-text {text Finished}\nwait 2\n{shot finished_empty}\ntap-text {text Liked}\nwait 2\n{shot liked_empty}\n"
          "tap levelInfoBtn\nwait 3\n{shot achievements}\n"),
    Scene("categories", "The gallery's categories: the jigsaw groups, the tall wallpapers, a long list to its end",
          HOME + "tap-text {text Jigsaw}\nwait 3\n{shot jigsaw}\n" + FLICK + "{shot jigsaw_scrolled}\n"
          "tap-text {text Wallpaper}\nwait 3\n{shot wallpaper}\ntap-text {text Animal}\nwait 3\n{shot animal}\n"
          + FLICK * 4 + "{shot animal_end}\n"),
    Scene("settings", "Settings and what opens from it, signed out",
          HOME + "tap btn_setting\nwait-window Panel_GameSetting\nwait 2\n{shot sign_in_guide}\n"
          "tap-at {at 0.5 0.045}\nwait 1\n"
          "{shot settings}\ntap tipBtn\nwait 0.5\n{shot settings_tip}\nwait 3.5\n"
          + FLICK + "{shot settings_end}\ntap highLightSetItem_btn\nwait 2\n{shot highlight_chooser}\n"
          "back\nwait 1.5\ntap blockedPicBtn\nwait 2\n{shot blocked_empty}\nback\nwait 1.5\n"),
    Scene("more_settings", "What else the settings open: the avatars, the clear-cache question, and the category order",
          HOME + SETTINGS + "tap head_btn\nwait 3\n{shot avatars}\nback\nwait 2\n" + FLICK
          + "tap-text {text Clear cache}\nwait 2\n{shot clear_cache}\ndismiss\n"
          "wait-window GameMainWindow 30\nwait 2\ntap sort\nwait 3\n{shot category_order}\n"),
    Scene("blocked", "The blocked pictures, full, then with a group chosen",
          HOME + BLOCK_SOME + SETTINGS + FLICK + "tap blockedPicBtn\nwait-window Panel_BlockedPicture\nwait 3\n"
          "{shot blocked_full}\ntap jigsaw_btn\nwait 1\n{shot blocked_chosen}\n"),
    Scene("account", "Signing in from the settings, the settings signed in with a long name, and signing out",
          HOME + SETTINGS + "tap loginBtn\nwait 2\n{shot sign_in_choice}\ntap-text Facebook\nwait 6\n"
          "{shot signed_in}\ntap logoutBtn\nwait 2\n{shot sign_out_tip}\ntap-text {text Confirm}\nwait 3\n"
          "{shot signed_out}\n",
          sets=["login.user_name=Margarethe Vandenberg-Castellanos"]),
    Scene("store", "The store, signed out",
          HOME + "tap btn_store\nwait 3\n{shot store}\n" + FLICK + "{shot store_scrolled}\n"),
    Scene("purchase", "A pack bought in the store: the payment sheet, the thanks, and the home screen after",
          HOME + "tap btn_store\nwait 3\ntap item_token1/btn_buy\nwait 0.3\n{shot payment_sheet}\nwait 3\n"
          "{shot purchase_finish}\ntap btn_claim\nwait 3\n{shot after_purchase}\n"),
    Scene("locked", "A picture locked behind a video, tapped twice: the free tokens' tip, then the unlock choice",
          HOME + "tap NormalTotalListItem1/root/cell/btn\nwait 2\n{shot locked_first}\ndismiss\nwait 1\n"
          "tap NormalTotalListItem1/root/cell/btn\nwait 2\n{shot locked_choice}\n"),
    Scene("theme", "A featured theme's page, from the Events tab",
          HOME + "tap menu_Feature\nwait 3\ntap-at {at 0.5 0.2}\nwait 3\n{shot theme_page}\n" + FLICK
          + "{shot theme_page_scrolled}\n"),
    Scene("painting", "A picture: loading, painting, left part done, the replay, the finish and its recommendations",
          HOME + "open fox_meadow\nwait 0.3\n{shot loading}\nwait-window Panel_PaintView_Third 150\nwait 1\n"
          "{shot painting}\npaint 20\nwait 1\n{shot painting_half}\nback\nwait-window GameMainWindow 30\nwait 2\n"
          "tap menu_Mine\nwait 3\n{shot my_works_in_progress}\ntap menu_Gallery\nwait 2\nopen fox_meadow\n"
          "wait-window Panel_PaintView_Third 150\npaint all\nwait-window Panel_PlaybackView 30\nwait 1\n"
          "{shot replay}\nwait-window Panel_PaintFinish 60\nwait 2\n{shot finish}\ntap dragComponent\nwait 2\n"
          "{shot recommendations}\nback\nwait-window GameMainWindow 30\nwait 3\ndismiss\ntap menu_Mine\nwait 2\ntap-text {text Finished}\nwait 2\n"
          "{shot my_works_finished}\n"),
    Scene("jigsaw", "A jigsaw piece painted: its finish, its group's page, and the group in the gallery",
          HOME + "tap-text {text Jigsaw}\nwait 3\nopen jigsaw_lake_2\nwait-window Panel_PaintView_Third 150\n"
          "paint all\n"
          "wait-window Panel_PaintFinish 90\nwait 2\n{shot piece_finish}\ntap btn_continue\n"
          "wait-window Panel_JigsawFinish 30\nwait 2\n{shot group_page}\nback\nwait-window GameMainWindow 30\n"
          "wait 2\ndismiss\ntap-text {text Jigsaw}\nwait 3\n{shot group_in_gallery}\n"),
    Scene("offline", "Without a network: the home screen, the featured tab, and a picture the game keeps",
          "network off\n" + HOME + "{shot home_offline}\ntap menu_Feature\nwait 3\n{shot featured_offline}\n"
          "tap menu_Daily\nwait 3\n{shot daily_offline}\ntap menu_Gallery\nwait 2\nopen\nwait 5\n"
          "{shot picture_offline}\n"),
    Scene("unreachable", "The content server out of reach: the home screen loading, and a picture that cannot come",
          HOME + "{shot home_unreachable}\ntap NormalTotalListItem0/root/cell/btn\nwait 2\n{shot picture_loading}\n"
          "wait 20\n{shot picture_failed}\n",
          sets=["cdn.urls=http://127.0.0.1:9,http://127.0.0.1:9"]),
    Scene("flip", "The flip-card board",
          HOME + "tap flip_entrance/btn\nwait 4\n{shot flip_board}\n"),
    Scene("tidy", "The tidy-up activity, on the day after the first start",
          "wait-window GameMainWindow 120\nwait 4\n{shot tidy_popups}\ndismiss\nwait 1\n{shot tidy_home}\n"
          "tap tidy_entrance/btn\nwait 4\n{shot tidy_map}\n",
          args=["--date", TOMORROW], before=(HOME, ["--date", TODAY])),
    Scene("easter", "The Easter week",
          "wait-window GameMainWindow 120\nwait 3\n{shot easter_tip}\ndismiss\nwait 1\n"
          "tap easter_entrance/btn\nwait 4\n{shot easter}\n", args=["--date", "2024-03-26 10:00"]),
]


def texts(language):
    """The game's texts in a language, by their English key."""
    return json.loads((ROOT / "assets/Data/Language.json").read_text())[language]


def shot_size(drive, device, out):
    """The size of a screenshot on a device shape, in pixels, measured once by a short run."""
    folder = out / "runs" / f"size-{device}"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    (folder / "size.drive").write_text(f"shot {folder / 'size.png'}\n")
    command = [str(drive), "--data-dir", str(folder / "data")]
    for item in DEVICES[device]:
        command += ["--set", item]
    subprocess.run(command + [str(folder / "size.drive")], stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    head = (folder / "size.png").read_bytes()[16:24]
    shutil.rmtree(folder, ignore_errors=True)
    return struct.unpack(">II", head)


def script_for(scene, device, language, size, shots):
    code = LANGUAGES[language]
    words = texts(language)

    def token(match):
        kind, rest = match.group(1), match.group(2)
        if kind == "shot":
            return f"shot {shots / f'{rest}__{device}_{code}.png'}"
        if kind == "at":
            x, y = (float(part) for part in rest.split())
            return f"{x * size[0]:.0f} {y * size[1]:.0f}"
        return words.get(rest, rest)

    return re.sub(r"\{(shot|at|text) ([^}]+)\}", token, scene.script) + "windows\n"


def run_scene(drive, scene, device, language, size, out):
    """Plays one scene on one device in one language; answers what went wrong, or an empty text."""
    folder = out / "runs" / f"{scene.name}-{device}-{LANGUAGES[language]}"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    script = folder / "scene.drive"
    script.write_text(script_for(scene, device, language, size, out / "shots" / scene.name))
    command = [str(drive), "--data-dir", str(folder / "data"), "--set", f"device.language={language}"]
    for item in DEVICES[device] + scene.sets:
        command += ["--set", item]
    with (folder / "log.txt").open("w") as log:
        if scene.before:
            (folder / "before.drive").write_text(scene.before[0] + "wait 2\n")
            subprocess.run(command + scene.before[1] + [str(folder / "before.drive")], stdout=log,
                           stderr=subprocess.STDOUT, cwd=folder)
        ran = subprocess.run(command + scene.args + [str(script)], stdout=log, stderr=subprocess.STDOUT, cwd=folder)
    shutil.rmtree(folder / "data", ignore_errors=True)
    if ran.returncode == 0:
        return ""
    said = [line for line in (folder / "log.txt").read_text(errors="replace").splitlines()
            if line.startswith("veyrin-drive:")]
    return said[-1] if said else f"exit {ran.returncode}"


def run_look_tests(build, out, jobs):
    """Runs the windows' look tests and the journeys with their shots kept in out/look; answers what went wrong, or
    an empty text."""
    env = dict(os.environ, VEYRIN_RENDER_SHOTS=str(out / "look"))
    ran = subprocess.run(["ctest", "--test-dir", str(build), "-R", r"Look|desktop\.[A-Za-z]*Journey", "-j", str(jobs),
                          "--output-on-failure"],
                         env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    (out / "look-tests.txt").write_text(ran.stdout)
    if "No tests were found" in ran.stdout:
        return "no look tests are built (build the tests' targets)"
    return "" if ran.returncode == 0 else "some look tests failed: see look-tests.txt"


def cell(out, path, label):
    if not path.exists():
        return f"<td class=missing>{html.escape(label)}<br>none</td>"
    link = html.escape(str(path.relative_to(out)))
    return f"<td><a href='{link}'><img src='{link}' loading=lazy></a><br>{html.escape(label)}</td>"


def write_index(out, scenes, devices, languages, failures, look_failure, took):
    parts = ["<!doctype html><meta charset=utf-8><title>Veyrin contact sheet</title><style>",
             "body{font:14px sans-serif;background:#FBF8F4;color:#33303A;margin:24px}",
             "td{vertical-align:top;text-align:center;padding:6px;font-size:12px;color:#8E8896}",
             "img{height:320px;border:1px solid #ECE7E1;background:#fff}.missing{width:120px}",
             "h2{margin-top:36px}.fault{color:#c0392b}th{text-align:left;padding:6px}</style>",
             f"<h1>Veyrin contact sheet</h1><p>{len(scenes)} scenes on {', '.join(devices)} in "
             f"{', '.join(languages)}, made in {took:.0f} s. Click a shot for its full size. Every picture of the "
             "catalogue: <a href='library.html'>library.html</a>.</p>"]
    for scene in scenes:
        parts.append(f"<h2 id='{scene.name}'>{html.escape(scene.name)}: {html.escape(scene.about)}</h2>")
        for (device, language), why in sorted(failures.get(scene.name, {}).items()):
            parts.append(f"<p class=fault>{device}, {language}: {html.escape(why)} "
                         f"(runs/{scene.name}-{device}-{LANGUAGES[language]}/log.txt)</p>")
        parts.append("<table>")
        for state in scene.states():
            parts.append(f"<tr><th colspan=6>{html.escape(state)}</th></tr><tr>")
            for language in languages:
                for device in devices:
                    path = out / "shots" / scene.name / f"{state}__{device}_{LANGUAGES[language]}.png"
                    parts.append(cell(out, path, f"{device}, {language}"))
            parts.append("</tr>")
        parts.append("</table>")
    look = sorted((out / "look").glob("*.png")) if (out / "look").exists() else []
    parts.append("<h2 id='look'>The windows' look tests and the journeys (English)</h2>")
    if look_failure:
        parts.append(f"<p class=fault>{html.escape(look_failure)}</p>")
    groups = {}
    for path in look:
        stem = path.stem
        for device in DEVICES:
            if stem.endswith("_" + device):
                stem = stem[: -len(device) - 1]
        groups.setdefault(stem, []).append(path)
    parts.append("<table>")
    for stem, paths in sorted(groups.items()):
        parts.append(f"<tr><th colspan=6>{html.escape(stem)}</th></tr><tr>")
        parts.extend(cell(out, path, path.stem) for path in paths)
        parts.append("</tr>")
    parts.append("</table>")
    (out / "index.html").write_text("\n".join(parts) + "\n")


def write_library(out, build):
    """The catalogue's pictures, in its order, each as its line thumbnail and finished."""
    built = build / "cdn" / "release" / "1.0"
    pictures = json.loads((ROOT / "content" / "catalogue.json").read_text())["pictures"]
    shutil.rmtree(out / "library", ignore_errors=True)
    parts = ["<!doctype html><meta charset=utf-8><title>Veyrin pictures</title><style>",
             "body{font:14px sans-serif;background:#FBF8F4;color:#33303A;margin:24px}",
             ".p{display:inline-block;margin:8px;text-align:center;font-size:12px;color:#8E8896;vertical-align:top}",
             "img{height:200px;border:1px solid #ECE7E1;background:#fff}</style>",
             f"<h1>Veyrin pictures</h1><p>{len(pictures)} pictures of the catalogue, in its order.</p>"]
    for picture in pictures:
        name = picture["picName"]
        kind = "generated" if "generator" in picture else "drawn"
        if "animated" in picture:
            kind += ", animated"
        if picture.get("wallpaper"):
            kind += ", wallpaper"
        parts.append("<div class=p>")
        for folder in ("Thumbnails", "Thumbnails_Colored"):
            source = built / folder / f"{name}.png"
            if source.exists():
                (out / "library" / folder).mkdir(parents=True, exist_ok=True)
                shutil.copyfile(source, out / "library" / folder / source.name)
                parts.append(f"<img src='library/{folder}/{html.escape(source.name)}' loading=lazy>")
            else:
                parts.append(f"<span class=fault>no {folder}</span>")
        parts.append(f"<br>{html.escape(name)}<br>classes {html.escape(picture['picClass'])}, {kind}</div>")
    (out / "library.html").write_text("\n".join(parts) + "\n")
    return len(pictures)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path, help="the folder for the sheets, outside the checkout")
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build/release")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--only", help="scenes, such as home,settings (default: all)")
    parser.add_argument("--devices", default=",".join(DEVICES))
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--library", action="store_true", help="only the pictures' page, library.html")
    parser.add_argument("--no-look-tests", action="store_true",
                        help="only the driven scenes, without the look tests and the journeys")
    options = parser.parse_args()

    out = options.out.resolve()
    if out == ROOT or ROOT in out.parents:
        sys.exit("contact_sheet: the folder must lie outside the checkout")
    drive = options.build / "bin" / "veyrin-drive"
    if not drive.exists():
        sys.exit(f"contact_sheet: no {drive}; build first (./run --build-only)")
    devices = [d for d in options.devices.split(",") if d]
    languages = [lang for lang in options.languages.split(",") if lang]
    for name in devices + languages:
        if name not in DEVICES and name not in LANGUAGES:
            sys.exit(f"contact_sheet: no device or language '{name}'")
    wanted = set(options.only.split(",")) if options.only else None
    scenes = [scene for scene in SCENES if not wanted or scene.name in wanted]
    if wanted and len(scenes) != len(wanted):
        sys.exit(f"contact_sheet: the scenes are {', '.join(scene.name for scene in SCENES)}")

    out.mkdir(parents=True, exist_ok=True)
    count = write_library(out, options.build)
    print(f"{out / 'library.html'} ({count} pictures)", flush=True)
    if options.library:
        return 0
    started = time.monotonic()
    for scene in scenes:
        shutil.rmtree(out / "shots" / scene.name, ignore_errors=True)
    failures = {}
    runs = [(scene, device, language) for scene in scenes for device in devices for language in languages]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        sizes = dict(zip(devices, pool.map(lambda device: shot_size(drive, device, out), devices)))
        futures = {pool.submit(run_scene, drive, scene, device, language, sizes[device], out): (scene, device, language)
                   for scene, device, language in runs}
        for done in concurrent.futures.as_completed(futures):
            scene, device, language = futures[done]
            why = done.result()
            print(f"{scene.name:12} {device:7} {language:18} {why or 'ok'}", flush=True)
            if why:
                failures.setdefault(scene.name, {})[(device, language)] = why
    look_failure = ""
    if not options.no_look_tests:
        shutil.rmtree(out / "look", ignore_errors=True)
        look_failure = run_look_tests(options.build, out, options.jobs)
        print(f"look tests   {look_failure or 'ok'}", flush=True)
    write_index(out, scenes, devices, languages, failures, look_failure, time.monotonic() - started)
    print(f"{out / 'index.html'} ({time.monotonic() - started:.0f} s)")
    return 1 if failures or look_failure else 0


if __name__ == "__main__":
    sys.exit(main())
