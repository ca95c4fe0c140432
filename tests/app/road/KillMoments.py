#!/usr/bin/env python3
"""Kills the game with SIGKILL just after a moment that matters for the saves and checks what came
back: nothing earned lost, nothing given free, nothing missing that the game saw saved before the
kill (a change counts as saved once a commit that started after it landed, by the game's own
clock); how long each moment took to land is reported (the goal: within a second). The roads are the soak player's (--moment): unlock (a picture bought for 30 gems, then
its board played), theme (a gem theme bought), adgems (gems of a rewarded video), loose (a tile
laid loose), hint, finish (the last tile, the finish view's reveal, Continue, the gallery) and
delete (a work deleted in My Puzzles). Each kill lands at a delay after the moment's events line;
the next start of the game (which finishes a save it interrupted) leaves the saves that are read.

With --full-disk the data folder is a small tmpfs filled up before the moment (in a mount
namespace of its own): nothing may be lost, the player must be told, and once space returns the
game must land what it kept.

  KillMoments.py --player SOAK_PLAYER --game JIGSAW --api HOST:PORT --cdn HOST:PORT --ca FILE
                 --work DIR --moment NAME [--kills N | --long] [--full-disk]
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
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import SaveDump  # noqa: E402

NAME_KEY, SAVE_KEY, RECORD_KEY = "5a3c91", "road-check-key", "3d"
KEYS = ["--name-scramble-key", NAME_KEY, "--save-key", SAVE_KEY, "--record-xor-key", RECORD_KEY]
# A change is on disk within this long of its moment (reported, not asserted: the test judges by
# the commits the game saw land, so that a machine busy with other work does not fail it).
LANDED_SECONDS = 1.0
# The delays of the kills after their moment, taken in turn (seconds of real time).
DELAYS = [0.0, 0.05, 0.25, 0.6, 1.3, 2.2]
# The finish road's moments, aimed at in turn.
FINISH_MARKS = ["finish", "reveal", "continue", "gallery"]
# How long a road may take to reach its moment, and a recovering start to end.
ROAD_SECONDS = 300
START_SECONDS = 120
BOARD_MOMENTS = {"loose", "hint", "finish", "delete"}
GEMS_FOR_PICTURE = 30
GEMS_FOR_THEME = 30
FINISH_GEMS_36 = 5


def arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    for name in ("player", "game", "api", "cdn", "ca", "work", "moment"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--kills", type=int, default=3, help="kills of each moment")
    parser.add_argument("--long", action="store_true", help="100 kills of each moment")
    parser.add_argument("--full-disk", action="store_true")
    return parser.parse_args()


class Counts:
    """The counts a road started with, as its "start" line gives them."""

    def __init__(self, event):
        self.event = event

    def gems(self):
        return self.event["gems"]

    def hints(self):
        return self.event["hints"]

    def ad_remain(self):
        return self.event["adRemain"]


class Saves:
    """The player's saved state in a data folder; a count never saved reads as the new player's
    (the road's start)."""

    def __init__(self, folder, start):
        self.folder = pathlib.Path(folder)
        self.start = start
        self.records = [json.loads(text) for text in SaveDump.player_saves(
            self.folder, bytes.fromhex(NAME_KEY), SAVE_KEY)]

    def value(self, key):
        for record in self.records:
            if isinstance(record, dict) and key in record:
                return record[key]
        return None

    def gems(self):
        saved = self.value("gem")
        return self.start.gems() if saved is None else saved

    def hints(self):
        saved = self.value("hint")
        return self.start.hints() if saved is None else saved

    def ad_remain(self):
        info = self.value("adGetGemInfo")
        return info.get("remainCount") if isinstance(info, dict) else self.start.ad_remain()

    def work(self, picture):
        return SaveDump.entry(self.records, "myPictures", picture)

    def unlocked(self, picture):
        state = SaveDump.entry(self.records, "myPictureStates", picture)
        return bool(state and state.get("unlock"))

    def theme_unlocked(self, theme):
        for state in self.value("myFeatureStates") or []:
            if state.get("featureId") == theme:
                return bool(state.get("unlock"))
        return False

    def board(self, picture):
        """The puzzle record as a dict, or None."""
        files = list(self.folder.rglob(picture + ".jg"))
        if not files:
            return None
        return json.loads(SaveDump.xor(files[0].read_bytes(), bytes.fromhex(RECORD_KEY)))


class Run:
    """One game on a data folder, its events followed as they are written."""

    def __init__(self, args, data, events, moment, extra=()):
        self.events_path = pathlib.Path(events)
        self.events_path.unlink(missing_ok=True)
        self.log = open(str(events) + ".log", "w")
        command = [args.player, "--headless", "--log", "--audio", "off", "--data-dir", str(data),
                   "--api-host", args.api, "--cdn-base", args.cdn, "--ca-bundle", args.ca, *KEYS,
                   "--moment", moment, "--events", str(events), "--play-seconds", str(ROAD_SECONDS), *extra]
        self.process = subprocess.Popen(command, stdout=self.log, stderr=subprocess.STDOUT)
        self.offset = 0
        self.seen = []  # (real time it was read, event)

    def poll(self):
        try:
            with open(self.events_path) as events:
                events.seek(self.offset)
                text = events.read()
        except FileNotFoundError:
            return
        complete = text[:text.rfind("\n") + 1]
        self.offset += len(complete)
        now = time.monotonic()
        for line in complete.splitlines():
            if line.strip():
                self.seen.append((now, json.loads(line)))

    def find(self, name):
        for seen_at, event in self.seen:
            if event.get("event") == "moment" and event.get("name") == name:
                return seen_at, event
        return None

    def wait_for(self, name, bound=ROAD_SECONDS):
        deadline = time.monotonic() + bound
        while True:
            self.poll()
            found = self.find(name)
            if found or self.process.poll() is not None or time.monotonic() >= deadline:
                return found
            time.sleep(0.01)

    def kill(self):
        killed_at = time.monotonic()
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.poll()
        self.log.close()
        return killed_at

    def placed(self):
        return [(event["real"], tile) for _, event in self.seen if event.get("name") == "placed"
                for tile in event["tiles"]]

    def landed_after(self, real):
        """When the game saw the first commit that started after the steady-clock second real land;
        none when none did before the kill."""
        times = [event["real"] for _, event in self.seen if event.get("name") == "landed" and event["started"] > real]
        return min(times) if times else None


def recover(args, data):
    """A start of the game on the folder: it finishes a save the kill interrupted."""
    result = subprocess.run([args.game, "--headless", "--audio", "off", "--frames", "2", "--data-dir",
                             str(data), "--api-host", "127.0.0.1:9", "--cdn-base", "127.0.0.1:9", *KEYS],
                            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, timeout=START_SECONDS)
    return result.returncode


def check(moment, base, saves, picture, marked, run, theme=None, tiles=True):
    """The faults of what came back; empty when all is well. marked: the moment's line as it was
    read; none when it cannot have landed. A change counts as landed once the game saw a commit
    that started after it land (its own clock: a starved game is not judged by the harness's)."""
    faults = []
    event = marked[1] if marked else {}
    landed = marked is not None and run.landed_after(event["real"]) is not None
    board = saves.board(picture) if picture else None
    finished_tiles = set(board["finishedTiles"]) if board else set()
    work = saves.work(picture) if picture else None
    finished = bool(work and work.get("isFinished"))
    for at, tile in run.placed() if tiles else []:
        if run.landed_after(at) is not None and tile not in finished_tiles and not finished:
            faults.append("tile %d, placed and saved before the kill, is missing" % tile)
    gems, base_gems = saves.gems(), base.gems()
    if moment == "unlock":
        bought = saves.unlocked(picture)
        # The road plays the bought picture's board on: a fast run finishes it before a late kill,
        # and then its reward came back with it.
        charged = base_gems - GEMS_FOR_PICTURE + (FINISH_GEMS_36 if finished else 0)
        if gems != (charged if bought else base_gems) or (finished and not bought):
            faults.append("unlocked %s, finished %s, with %s gems (before %s)" % (bought, finished, gems, base_gems))
        if landed and not bought:
            faults.append("the unlock was lost")
    elif moment == "theme":
        bought = saves.theme_unlocked(theme)
        if bought != (gems == base_gems - GEMS_FOR_THEME) or gems not in (base_gems, base_gems - GEMS_FOR_THEME):
            faults.append("theme unlocked %s with %s gems (before %s)" % (bought, gems, base_gems))
        if landed and not bought:
            faults.append("the theme unlock was lost")
    elif moment == "adgems":
        reward = event.get("gems", base_gems) - base_gems
        paid = gems == base_gems + reward and reward > 0
        counted = saves.ad_remain() == base.ad_remain() - 1
        if paid != counted or gems not in (base_gems, base_gems + reward):
            faults.append("%s gems (before %s) with %s videos left (before %s)"
                          % (gems, base_gems, saves.ad_remain(), base.ad_remain()))
        if landed and not paid:
            faults.append("the video's gems were lost")
    elif moment == "loose":
        loose = {tile["id"] for tile in board["idleTiles"]} if board else set()
        if landed and event.get("tile") not in loose:
            faults.append("the loose tile %s is missing" % event.get("tile"))
    elif moment == "hint":
        spent = saves.hints() == base.hints() - 1
        hinted = set(event.get("tiles", [])) <= finished_tiles and event.get("tiles")
        if saves.hints() not in (base.hints(), base.hints() - 1) or (spent and not hinted):
            faults.append("%s hints (before %s) and the hinted tiles %s %s"
                          % (saves.hints(), base.hints(), event.get("tiles"), "placed" if hinted else "not placed"))
        if landed and not spent:
            faults.append("the hint was lost")
    elif moment == "finish":
        rewarded = gems == base_gems + FINISH_GEMS_36
        if len({finished, rewarded, board is None}) != 1 or gems not in (base_gems, base_gems + FINISH_GEMS_36):
            faults.append("finished %s, %s gems (before %s), record %s"
                          % (finished, gems, base_gems, "gone" if board is None else "kept"))
        if landed and not finished:
            faults.append("the finish was lost")
    elif moment == "delete":
        if (work is None) != (board is None):
            faults.append("the work %s and its record %s" % ("gone" if work is None else "kept",
                                                             "gone" if board is None else "kept"))
        if landed and work is not None:
            faults.append("the delete was lost")
    return faults


def mounted_full(data, base):
    """A small tmpfs at data holding a copy of base, filled up to the last byte."""
    size = sum(p.stat().st_size for p in pathlib.Path(base).rglob("*") if p.is_file())
    data.mkdir(parents=True, exist_ok=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d" % (size + (3 << 20)), "tmpfs", str(data)], check=True)
    shutil.copytree(base, data, dirs_exist_ok=True)
    filler = data / "filler"
    with open(filler, "wb", buffering=0) as out:
        try:
            while out.write(b"\0" * 4096):
                pass
        except OSError:
            pass
    return filler


def wait_for_log(run, text, bound):
    deadline = time.monotonic() + bound
    path = pathlib.Path(str(run.events_path) + ".log")
    while time.monotonic() < deadline and run.process.poll() is None:
        if text in path.read_text(errors="replace"):
            return True
        time.sleep(0.05)
    return text in path.read_text(errors="replace")


def full_disk(args, work, base_folder):
    """The moment on a full disk: nothing lost and the player told; then space returns and what
    the game kept lands."""
    faults = []
    for index in range(args.kills):
        data = work / ("full-%d" % index)
        filler = mounted_full(data, base_folder)
        try:
            run = Run(args, data, work / ("full-%d.events" % index), args.moment)
            found = run.wait_for(args.moment)
            if found is None:
                run.kill()
                faults.append("run %d: the road never reached %s on a full disk" % (index, args.moment))
                continue
            start = Counts(run.find("start")[1])
            if not wait_for_log(run, "SDKManager: message box:  Oops! Storage is not enough.", 120):
                faults.append("run %d: the player was not told that storage is full" % index)
            full = Saves(data, start)
            problems = check(args.moment, start, full, found[1].get("picture"), None, run, tiles=False)
            if args.moment == "finish" and full.board(found[1].get("picture")) is None:
                problems.append("the record went while the finish could not be saved")
            filler.unlink()
            if not wait_for_log(run, "SaveCommitter: the player's data is saved again", 120):
                problems.append("nothing was saved once space returned")
            run.process.send_signal(signal.SIGTERM)
            run.process.wait(timeout=START_SECONDS)
            run.log.close()
            after = Saves(data, start)
            problems += check(args.moment, start, after, found[1].get("picture"), found, run)
            print("full disk %d: gems %s then %s%s" % (index, full.gems(), after.gems(),
                                                          "" if not problems else ": " + "; ".join(problems)),
                  flush=True)
            faults.extend("full disk %d: %s" % (index, problem) for problem in problems)
        finally:
            subprocess.run(["umount", "-l", str(data)])
    return faults


def prepare(args, work):
    """The folder a board moment starts from: a 36-tile board half done, left for the gallery."""
    base = work / "base"
    shutil.rmtree(base, ignore_errors=True)
    base.mkdir(parents=True)
    if args.moment in BOARD_MOMENTS or args.full_disk:
        run = Run(args, base, work / "prepare.events", "prepare")
        code = run.process.wait(timeout=ROAD_SECONDS)
        run.log.close()
        if code != 0:
            sys.exit("the prepare road ended with %s; see %s.log" % (code, run.events_path))
    return base


def in_own_mounts(args):
    """Runs this script again in a mount namespace of its own; exits 77 (skipped) where none can be made."""
    if os.environ.get("KILL_MOMENTS_MOUNTS") == "1":
        return
    probe = subprocess.run(["unshare", "-m", "--propagation", "private", "true"], capture_output=True)
    if probe.returncode != 0:
        print("no mount namespace for a small tmpfs here; the full-disk run is skipped")
        sys.exit(77)
    env = dict(os.environ, KILL_MOMENTS_MOUNTS="1")
    sys.exit(subprocess.run(["unshare", "-m", "--propagation", "private", sys.executable, *sys.argv], env=env).returncode)


def main():
    args = arguments()
    if args.full_disk:
        in_own_mounts(args)
    work = pathlib.Path(args.work)
    base_folder = prepare(args, work)
    if args.full_disk:
        faults = full_disk(args, work, base_folder)
        print("%s on a full disk: %d runs, %d faults" % (args.moment, args.kills, len(faults)))
        for fault in faults:
            print("  " + fault)
        sys.exit(1 if faults else 0)
    faults = []
    marks = FINISH_MARKS if args.moment == "finish" else [args.moment]
    latencies = []  # the moment to its commit landed, by the game's clock
    late = 0  # kills more than a second after the moment, with its commit not yet landed
    kills = (100 if args.long else args.kills) * len(marks)
    for index in range(kills):
        mark = marks[index % len(marks)]
        delay = DELAYS[(index // len(marks)) % len(DELAYS)] + random.uniform(0.0, 0.05)
        data = work / ("run-%d" % index)
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(base_folder, data)
        run = Run(args, data, work / ("run-%d.events" % index), args.moment)
        found = run.wait_for(mark)
        if found is None:
            run.kill()
            faults.append("run %d: the road never reached %s; see %s.log" % (index, mark, run.events_path))
            continue
        marked = found[1]
        base = Counts(run.find("start")[1])
        moment = run.find(args.moment)  # the moment itself: its time and counts
        time.sleep(delay)
        kill_at = run.kill()
        if recover(args, data) != 0:
            faults.append("run %d: the start after the kill failed" % index)
            continue
        saves = Saves(data, base)
        picture = marked.get("picture") or None
        problems = check(args.moment, base, saves, picture, moment, run, marked.get("theme"))
        landed_at = run.landed_after(moment[1]["real"])
        if landed_at is not None:
            latencies.append(landed_at - moment[1]["real"])
        elif kill_at - moment[1]["real"] > LANDED_SECONDS:
            late += 1
        bad = sorted(p.name for p in data.rglob("*.bad"))
        if bad:
            problems.append("files moved aside: %s" % bad)
        key = "%s +%.2fs" % (mark, delay)
        print("kill %d after %s +%.2f s: gems %s hints %s%s" % (index, mark, delay, saves.gems(), saves.hints(),
                                                                 "" if not problems else ": " + "; ".join(problems)),
              flush=True)
        faults.extend("run %d (%s): %s" % (index, key, problem) for problem in problems)
        if not problems:
            shutil.rmtree(data, ignore_errors=True)
    print("%s: %d kills, %d faults" % (args.moment, kills, len(faults)))
    if latencies:
        latencies.sort()
        print("  the moment landed after %.3f s at the least, %.3f s in the middle, %.3f s at the most (%d kills "
              "after it landed); %d kills more than %.0f s after it found it not landed yet"
              % (latencies[0], latencies[len(latencies) // 2], latencies[-1], len(latencies), late, LANDED_SECONDS))
    for fault in faults:
        print("  " + fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
