#!/usr/bin/env python3
"""Plays the game as a real deployment serves it: the content CDN from nginx over the built CDN tree, the API from
veyrin-server in a process of its own.

nginx runs as the calling user on a free loopback port, with a configuration, pid file, logs and temporary folders
all in a folder of this run's own. The game (veyrin-drive) opens the home, every tab, paints a picture to its finish
and a jigsaw piece, and opens the flip-card board. Afterwards nginx's access log must show no request that failed,
and veyrin-server's request log the calls that the game makes to start, list and play.

    scripts/real_servers.py --drive build/release/bin/veyrin-drive --server build/release/bin/veyrin-server \
        --cdn build/release/cdn
"""

import argparse
import datetime
import json
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import time

NGINX_CONFIG = """daemon off;
master_process off;
worker_processes 1;
pid {folder}/nginx.pid;
error_log {folder}/error.log warn;
events {{ worker_connections 64; }}
http {{
  types {{
    image/png png;
    image/jpeg jpg jpeg;
    application/json json;
    text/plain txt;
  }}
  default_type application/octet-stream;
  access_log {folder}/access.log;
  client_body_temp_path {folder}/body;
  proxy_temp_path {folder}/proxy;
  fastcgi_temp_path {folder}/fastcgi;
  uwsgi_temp_path {folder}/uwsgi;
  scgi_temp_path {folder}/scgi;
  server {{
    listen 127.0.0.1:{port};
    root {root};
  }}
}}
"""

# Two runs on one data folder, each from the home: the flip-card tip and its board, every tab and a picture painted
# to its finish; then a jigsaw piece painted.
PLAYS = ["""wait-window GameMainWindow 60
wait 4
tap-text Let's flip
wait-window Panel_ActvityFlipDetailView 30
wait 3
tap btn_close
wait 2
dismiss
tap menu_Feature
wait 3
tap menu_Daily
wait 3
tap menu_Mine
wait 2
tap menu_Gallery
wait 2
drag 324 1000 324 100
wait 1
drag 324 1000 324 100
wait 1
drag 324 1000 324 100
wait 2
tap menu_Gallery
wait 1
open fox_meadow
wait-window Panel_PaintView_Third 150
paint all
wait-window Panel_PaintFinish 60
wait 2
tap-text Continue
wait-window GameMainWindow 30
wait 2
""", """wait-window GameMainWindow 60
wait 3
dismiss
tap-text Jigsaw
wait 3
open jigsaw_lake_1
wait-window Panel_PaintView_Third 150
paint all
wait-window Panel_PaintFinish 60
wait 2
"""]

# The API calls that starting, listing every tab, scrolling the gallery and opening the board make.
EXPECTED_CALLS = ["groupId", "getGroupConfig", "galleries", "gallery", "daily", "getFeatureConfig", "flip"]


def day(text, days=0):
    return (datetime.datetime.strptime(text, "%Y%m%d") + datetime.timedelta(days=days)).strftime("%Y%m%d")


def call_problems(requests):
    """What the API calls in the request log say against what the game must send."""
    calls = [(r["path"].rsplit("/", 1)[-1], r) for r in requests if r["path"].startswith("/normalApi/")]
    names = {name for name, _ in calls}
    problems = [f"the game never called {name} on veyrin-server" for name in EXPECTED_CALLS if name not in names]
    group = [r for name, r in calls if name == "groupId"]
    if group:
        first = group[0]
        if first["method"] != "POST" or first["query"] or first["form"].get("cKey") != "***":
            problems.append(f"the group id is not asked by a form alone with its client key: {first}")
        ids = {r["form"].get("group_id", r["query"].get("group_id")) for name, r in calls if name != "groupId"}
        if len(ids) != 1 or "-1" in ids:
            problems.append(f"the calls after the group id do not all carry it: {sorted(ids)}")
    for name, r in calls:
        params = {**r["query"], **r["form"]}
        if name in ("galleries", "gallery", "daily", "flip") and (r["method"] != "POST" or r["query"] != r["form"]):
            problems.append(f"{name} is not sent with the same parameters in its form and its query: {r}")
        if name == "galleries" and params.get("start_date") != params.get("game_date"):
            problems.append(f"the first gallery pages do not start today: {params}")
    daily = [{**r["query"], **r["form"]} for name, r in calls if name == "daily"]
    if daily and (daily[0].get("start_date") != daily[0].get("game_date")
                  or daily[0].get("end_date") != day(daily[0]["game_date"], -31)):
        problems.append(f"the daily pictures are not asked for today and the 31 days before it: {daily[0]}")
    return problems


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for_port(port, process, seconds=15):
    give_up = time.monotonic() + seconds
    while time.monotonic() < give_up:
        if process.poll() is not None:
            return False
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.5):
                return True
        except OSError:
            time.sleep(0.05)
    return False


def find_nginx():
    return shutil.which("nginx") or next((p for p in ("/usr/sbin/nginx",) if pathlib.Path(p).exists()), None)


def failed_requests(access_log):
    """The access log's lines whose status is not 2xx or 304, in nginx's default format."""
    failed = []
    for line in access_log.read_text().splitlines():
        try:
            status = int(line.split('"')[2].split()[0])
        except (IndexError, ValueError):
            failed.append(line)
            continue
        if not (200 <= status < 300 or status == 304):
            failed.append(line)
    return failed


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def play(args, folder):
    nginx = find_nginx()
    if not nginx:
        print("nginx is not installed: run `apt-get install nginx-light` as root (packages.txt lists it)")
        return 1
    cdn = pathlib.Path(args.cdn).resolve()
    if not (cdn / "release").is_dir():
        print(f"no built CDN tree at {cdn}")
        return 1
    cdn_port = free_port()
    (folder / "nginx.conf").write_text(NGINX_CONFIG.format(folder=folder, port=cdn_port, root=cdn))
    web = api = None
    try:
        web = subprocess.Popen([nginx, "-p", str(folder), "-c", str(folder / "nginx.conf"), "-e",
                                str(folder / "error.log")], stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        if not wait_for_port(cdn_port, web):
            print("nginx did not start:\n" + (folder / "error.log").read_text(errors="replace"))
            return 1
        api_port = free_port()
        server_data = folder / "server-data"
        api = subprocess.Popen([args.server, "--data-dir", str(server_data), "--port", str(api_port)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        if not wait_for_port(api_port, api):
            print("veyrin-server did not start")
            return 1
        api_url = f"http://127.0.0.1:{api_port}"
        game_data = folder / "game-data"
        problems = []
        for number, text in enumerate(PLAYS, 1):
            script = folder / f"play{number}.drive"
            script.write_text(text)
            command = [args.drive, "--data-dir", str(game_data), "--set", f"api.url={api_url}",
                       "--set", f"cdn.urls=http://127.0.0.1:{cdn_port}", "--set", f"promo.url={api_url}",
                       "--set", f"retention.url={api_url}", str(script)]
            try:
                ran = subprocess.run(command, capture_output=True, text=True, timeout=args.most_seconds)
            except subprocess.TimeoutExpired as late:
                said = late.stdout.decode(errors="replace") if isinstance(late.stdout, bytes) else late.stdout or ""
                problems.append(f"the game's run {number} took over {args.most_seconds:g} seconds:\n{said}")
                break
            if ran.returncode != 0:
                problems.append(f"the game's run {number} failed ({ran.returncode}):\n{ran.stdout}{ran.stderr}")
        files = folder / "access.log"
        served = files.read_text().splitlines() if files.exists() else []
        if not served:
            problems.append("the game asked nginx for nothing")
        problems += [f"nginx could not serve: {line}" for line in failed_requests(files)] if served else []
        requests = []
        log = server_data / "server" / "requests.jsonl"
        if log.exists():
            requests = [json.loads(line) for line in log.read_text().splitlines()]
        problems += call_problems(requests)
        problems += [f"veyrin-server answered {r['status']} to {r['method']} {r['path']}" for r in requests
                     if r["status"] >= 400]
        tops = {entry.name for entry in cdn.iterdir()}
        problems += [f"the game asked veyrin-server for the content file {r['path']}" for r in requests
                     if r["path"].split("/")[1] in tops]
        own = game_data / "server" / "requests.jsonl"
        if own.exists() and own.read_text().strip():
            problems.append("the game's own server answered requests:\n" + own.read_text()[:2000])
        for problem in problems:
            print(problem)
        print(f"nginx served {len(served)} files, veyrin-server answered {len(requests)} requests")
        return 1 if problems else 0
    finally:
        stop(api)
        stop(web)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", required=True, help="the veyrin-drive program")
    parser.add_argument("--server", required=True, help="the veyrin-server program")
    parser.add_argument("--cdn", required=True, help="the built CDN tree")
    parser.add_argument("--most-seconds", type=float, default=120, help="the longest one run of the game may take")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder, and print where it is")
    args = parser.parse_args()
    folder = pathlib.Path(tempfile.mkdtemp(prefix="veyrin-real-servers-"))
    try:
        return play(args, folder)
    finally:
        if args.keep:
            print(f"kept {folder}")
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
