#!/usr/bin/env python3
"""The benchmark figures beside their goals (bench/goals.txt).

  goals.py annotate GOALS          console rows on stdin, each with its goals beside it
  goals.py check GOALS RESULT...   every goal with its figure from the JSON results, met or not,
                                   and a last line "N of M goals met"

A goal line: benchmark name, figure, limit and what the goal says, separated by tabs. The figure is
"time" (real time per iteration) or a counter's name; the limit is "<= N UNIT" for a time (ns, us,
ms, s), "<= N" (or "<= N MiB") for a counter, or "<= N x NAME" for N times the same figure of the benchmark NAME in
the same results file, so that a ratio is taken within one run.
"""
import json
import re
import sys

TIME_UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
COUNTER_UNITS = {"MiB"}


class Goal:
    def __init__(self, line):
        name, figure, limit, text = line.split("\t")
        self.name, self.figure, self.text = name, figure, text
        words = limit.split()
        if len(words) < 2 or words[0] != "<=":
            raise ValueError(f"goal limit '{limit}' does not start with '<= N'")
        self.bound = float(words[1])
        self.unit = None
        self.reference = None
        if len(words) == 4 and words[2] == "x":
            self.reference = words[3]
        elif len(words) == 3 and words[2] in TIME_UNITS:
            self.unit = words[2]
        elif len(words) == 3 and words[2] in COUNTER_UNITS:
            pass  # a counter's unit, named for the reader
        elif len(words) != 2:
            raise ValueError(f"goal limit '{limit}' is not '<= N', '<= N UNIT' or '<= N x NAME'")
        self.limit = limit


RUN_SETTINGS = re.compile(r"/(iterations:\d+|real_time|manual_time|process_time|min_time:[^/]+|repeats:\d+)")


def plain_name(name):
    """A benchmark's name without the run settings Google Benchmark appends (/real_time, ...)."""
    return RUN_SETTINGS.sub("", name)


def read_goals(path):
    goals = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                goals.append(Goal(line))
    return goals


def annotate(goals):
    by_name = {}
    for goal in goals:
        by_name.setdefault(goal.name, []).append(f"{goal.figure} {goal.limit}")
    for line in sys.stdin:
        line = line.rstrip("\n")
        words = line.split()
        if len(words) >= 3 and words[2] in TIME_UNITS:
            found = by_name.get(plain_name(words[0]))
            line += "   | goal: " + ("; ".join(found) if found else "none set")
        print(line, flush=True)


def figure_of(run, figure):
    """The figure in ms for a time, as it stands for a counter; None when the run lacks it."""
    if run is None or run.get("error_occurred"):
        return None
    if figure == "time":
        return run["real_time"] * TIME_UNITS[run["time_unit"]]
    value = run.get(figure)
    return float(value) if isinstance(value, (int, float)) else None


def check(goals, results):
    runs = {}  # name -> (results file, run)
    for path in results:
        try:
            with open(path, encoding="utf-8") as data:
                benchmarks = json.load(data).get("benchmarks", [])
        except (OSError, ValueError):
            continue
        for run in benchmarks:
            if run.get("run_type", "iteration") == "iteration":
                runs[plain_name(run["name"])] = (path, run)
    met = 0
    for goal in goals:
        path, run = runs.get(goal.name, (None, None))
        value = figure_of(run, goal.figure)
        unit = " ms" if goal.figure == "time" else ""
        if value is None:
            reason = run.get("error_message", "failed") if run else "not run"
            print(f"NOT MET  {goal.name} {goal.figure}: {reason}   | goal: {goal.limit} ({goal.text})")
            continue
        bound = goal.bound * (TIME_UNITS[goal.unit] if goal.unit else 1.0)
        shown = f"{value:.3g}{unit}"
        if goal.reference:
            ref_path, ref_run = runs.get(goal.reference, (None, None))
            reference = figure_of(ref_run, goal.figure) if ref_path == path else None
            if reference is None or reference <= 0:
                print(f"NOT MET  {goal.name} {goal.figure} = {shown}: no {goal.reference} in the same run"
                      f"   | goal: {goal.limit} ({goal.text})")
                continue
            shown += f" = {value / reference:.3g} x {goal.reference} ({reference:.3g}{unit})"
            bound *= reference
        ok = value <= bound
        met += ok
        print(f"{'met    ' if ok else 'NOT MET'}  {goal.name} {goal.figure} = {shown}"
              f"   | goal: {goal.limit} ({goal.text})")
    print(f"{met} of {len(goals)} goals met")


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "annotate":
        annotate(read_goals(sys.argv[2]))
    elif len(sys.argv) >= 3 and sys.argv[1] == "check":
        check(read_goals(sys.argv[2]), sys.argv[3:])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
