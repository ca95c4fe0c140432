#!/usr/bin/env python3
"""Runs the soak player on one data folder for some minutes of real time, killing it with SIGKILL
every few minutes and starting it again on the board it was playing. Prints the game's figures
each minute and a summary at the end; exits 1 when an error was logged, a sanitizer reported, a
continued board differs from its record on disk at the kill, or memory grew: the per-minute
resting figures of one game in the soak's last half spread more than 10 % (a minute's resting
figure is the lowest of its samples, every 10 s: what the game holds between its loads; each kill
starts a game afresh; a game's first two minutes, while its caches fill, are shown but not
counted)."""
import argparse
import json
import os
import pathlib
import random
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "app" / "road"))
import SaveDump  # noqa: E402

# The fixed save keys of the run, so that the records can be read.
NAME_KEY, SAVE_KEY, RECORD_KEY = "5a3c91", "soak-check-key", "3d"
# The record's grid sizes by their index.
SIZES = [36, 64, 100, 144, 225, 400]
SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|UndefinedBehaviorSanitizer")
MEMORY_SPREAD = 0.10
# A game's first two minutes of real time fill its caches (the UI atlases, the mask sets): its
# figures then do not count for the spread.
WARM_SECONDS = 120
# The ads' tier notes ("loading tier N", "tier N loaded", "up to tier N", "tier set to N"), which the
# game logs at error level by design: counted apart, not as faults.
ADS_NOTE = re.compile(r"^\[error\] (开始加载第\d+档|加载第\d+档\S*成功|\S+升档到\d+|当前定档)")


def arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--player", required=True)
    parser.add_argument("--api", required=True)
    parser.add_argument("--cdn", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--kill-after", type=float, nargs=2, metavar=("MIN", "MAX"), default=None,
                        help="seconds between kills (default 120 to 300, less for short runs)")
    return parser.parse_args()


def spread_of(values):
    return (max(values) - min(values)) / min(values) if values else 0.0


def read_lines(path):
    try:
        return [json.loads(line) for line in path.read_text().splitlines() if line.strip()]
    except (OSError, ValueError):
        return []


class Soak:
    def __init__(self, args):
        self.args = args
        self.work = pathlib.Path(args.work)
        self.data = self.work / "data"
        self.seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 1 << 30)
        self.random = random.Random(self.seed)
        total = args.minutes * 60
        self.kill_after = args.kill_after or (min(120, total / 3), min(300, total / 2))
        self.failures = []
        self.kills = 0
        self.resumes_checked = 0
        self.ads_notes = 0
        self.minutes = []  # (minute, run, resting KiB) of the warm minutes
        self.seen = {}  # run -> the seconds of its last sample already printed

    def records(self):
        """The puzzle records as the next start finds them (a save the kill cut off counts as
        finished)."""
        names = {path.stem for path in self.data.rglob("*.jg")}
        names |= {target.stem for target, source in SaveDump.interrupted_commit(self.data).items()
                  if source is not None and target.suffix == ".jg"}
        found = {}
        for name in sorted(names):
            text = SaveDump.record(self.data, bytes.fromhex(RECORD_KEY), name).split()
            if text != ["none"]:
                found[name] = (SIZES[int(text[0])], sorted(int(tile) for tile in text[1:]))
        return found

    def command(self, run, seconds, resume):
        command = [self.args.player, "--headless", "--log", "--audio", "off", "--data-dir", str(self.data),
                   "--api-host", self.args.api, "--cdn-base", self.args.cdn, "--ca-bundle",
                   str(self.work / "certs" / "ca.pem"), "--name-scramble-key", NAME_KEY, "--save-key", SAVE_KEY,
                   "--record-xor-key", RECORD_KEY, "--stats", str(self.work / f"stats-{run}.jsonl"),
                   "--stats-interval", "10", "--events", str(self.work / f"events-{run}.jsonl"),
                   "--seed", str(self.seed % 1000003 * 100 + run), "--play-seconds", str(max(1, int(seconds)))]
        return command + (["--resume", resume] if resume else [])

    def environment(self):
        """The game's home inside the work folder: what it writes for the player stays there."""
        home = self.work / "home"
        home.mkdir(exist_ok=True)
        env = dict(os.environ, HOME=str(home))
        for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"):
            env.pop(name, None)
        return env

    def minute_stats(self, run):
        """The run's latest sample and the samples since the last minute printed."""
        lines = read_lines(self.work / f"stats-{run}.jsonl")
        if not lines:
            return None, []
        seen = self.seen.get(run, -1.0)
        self.seen[run] = lines[-1]["seconds"]
        return lines[-1], [line for line in lines if line["seconds"] > seen] or lines[-1:]

    def logged_errors(self, run):
        """The run's error lines: the ads' tier notes and the others."""
        try:
            lines = (self.work / f"run-{run}.log").read_text(errors="replace").splitlines()
        except OSError:
            return [], []
        errors = [line for line in lines if line.startswith("[error]")]
        return [line for line in errors if ADS_NOTE.match(line)], [line for line in errors if not ADS_NOTE.match(line)]

    def print_minute(self, minute, run):
        stats, samples = self.minute_stats(run)
        if stats is None:
            print(f"minute {minute:3d}: run {run} starting", flush=True)
            return
        warm = stats["seconds"] >= WARM_SECONDS
        resident = [sample["rss_kib"] for sample in samples if sample["seconds"] >= WARM_SECONDS] or [
            sample["rss_kib"] for sample in samples]
        if warm:
            self.minutes.append((minute, run, min(resident)))
        notes, errors = self.logged_errors(run)
        print(f"minute {minute:3d}: run {run} at {stats['seconds']:6.1f} s, resident {min(resident) / 1024:7.1f} MiB "
              f"at rest, {max(resident) / 1024:7.1f} at peak{'' if warm else ' (warming up)'}, "
              f"textures {stats['textures']:4d}, "
              f"scene objects {stats['scene_objects']:6d}, errors logged {stats['errors']} "
              f"({len(notes)} ads' tier notes, {len(errors)} others)", flush=True)

    def play(self):
        started = time.monotonic()
        deadline = started + self.args.minutes * 60
        next_minute = started + 60
        run, resume, expected = 0, None, None
        print(f"soak: seed {self.seed}, {self.args.minutes:g} minutes, a kill every "
              f"{self.kill_after[0]:.0f} to {self.kill_after[1]:.0f} s", flush=True)
        while time.monotonic() < deadline - 5:
            run += 1
            kill_at = time.monotonic() + self.random.uniform(*self.kill_after)
            log = open(self.work / f"run-{run}.log", "w")
            game = subprocess.Popen(self.command(run, deadline - time.monotonic(), resume), cwd=self.work,
                                    stdout=log, stderr=subprocess.STDOUT, env=self.environment())
            killed = False
            while game.poll() is None:
                time.sleep(0.5)
                now = time.monotonic()
                if now >= next_minute:
                    self.print_minute(round((next_minute - started) / 60), run)
                    next_minute += 60
                if now >= kill_at and now < deadline - 20:
                    game.send_signal(signal.SIGKILL)
                    game.wait()
                    killed = True
            log.close()
            self.check_run(run, killed, game.returncode, expected)
            resume, expected = (self.after_kill(run) if killed else (None, None))
        if time.monotonic() > next_minute - 30:
            self.print_minute(round((next_minute - started) / 60), run)  # the last run's end
        return run

    def after_kill(self, run):
        """The board to continue after a kill, and its picture with its record as it is on disk now."""
        self.kills += 1
        records = self.records()
        for event in reversed(read_lines(self.work / f"events-{run}.jsonl")):
            if event["event"] == "board" and event["picture"] in records:
                return event["picture"], (event["picture"],) + records[event["picture"]]
        return None, None

    def check_run(self, run, killed, code, expected):
        text = (self.work / f"run-{run}.log").read_text(errors="replace")
        for line in text.splitlines():
            if SANITIZER.search(line):
                self.failures.append(f"run {run}: sanitizer: {line.strip()}")
                break
        notes, errors = self.logged_errors(run)
        self.ads_notes += len(notes)
        if errors:
            self.failures.append(f"run {run}: {len(errors)} errors logged, the first: {errors[0]}")
        if not killed and code != 0:
            self.failures.append(f"run {run}: ended with exit code {code}")
        if expected is not None:
            self.check_resume(run, expected)

    def check_resume(self, run, expected):
        name, size, tiles = expected
        events = read_lines(self.work / f"events-{run}.jsonl")
        picture = next((e["picture"] for e in events if e["event"] == "resume_missed"), None)
        if picture is not None:
            self.failures.append(f"run {run}: the killed board {picture} was not found in the gallery to continue")
            return
        board = None
        for event in events:
            if event["event"] == "board":
                board = event
                break
            if event["event"] == "finished" and event["picture"] == name and len(tiles) == size:
                # Killed after its last tile, before the finish landed: the record finishes as it loads.
                self.resumes_checked += 1
                return
        if board is None:
            return  # killed again before the board was laid out
        self.resumes_checked += 1
        if board["size"] != size or sorted(board["completed"]) != tiles:
            self.failures.append(f"run {run}: {board['picture']} continued with {board['size']} tiles, completed "
                                 f"{sorted(board['completed'])}; saved at the kill: {size} tiles, completed {tiles}")

    def summary(self, runs):
        events = [e for run in range(1, runs + 1) for e in read_lines(self.work / f"events-{run}.jsonl")]
        boards = [e for e in events if e["event"] == "board"]
        finished = [e for e in events if e["event"] == "finished"]
        placed, start = 0, None
        for event in events:
            if event["event"] == "board":
                start = len(event["completed"])
            elif event["event"] in ("placed", "left") and start is not None:
                placed, start = placed + max(0, event["count"] - start), event["count"]
            elif event["event"] == "finished" and start is not None:
                placed, start = placed + max(0, event["size"] - start), None
        # A kill starts the next game afresh: its memory is compared with its own figures.
        last_half = [(run, kib) for minute, run, kib in self.minutes if minute > self.args.minutes / 2]
        runs_of_half = {run for run, _ in last_half}
        spread = max((spread_of([kib for r, kib in last_half if r == run]) for run in runs_of_half), default=0.0)
        across = spread_of([kib for _, kib in last_half])
        if spread > MEMORY_SPREAD:
            self.failures.append(f"resting memory of a game in the last half spread {spread:.0%}")
        print(f"summary: seed {self.seed}; {runs} runs; boards played {len(boards)} "
              f"({len({(b['picture'], b['size']) for b in boards})} different), finished {len(finished)}; "
              f"tiles placed {placed}; kills survived {self.kills}; boards continued as saved "
              f"{self.resumes_checked - sum('continued with' in f for f in self.failures)} of {self.resumes_checked}; "
              f"last-half resting memory spread within a game at most {spread:.1%} (across games {across:.1%}); "
              f"ads' tier notes at error level {self.ads_notes}", flush=True)
        for failure in self.failures:
            print("FAILED: " + failure, flush=True)
        return 1 if self.failures else 0


def main():
    soak = Soak(arguments())
    runs = soak.play()
    sys.exit(soak.summary(runs))


if __name__ == "__main__":
    main()
