#!/usr/bin/env bash
# Starts a program in a window on an X server of its own, has another client close or destroy the
# window of that title once the program has drawn frames, and expects the program to end cleanly
# with 0 and no X error.
#   WindowEnd.sh close|destroy PROGRAM TITLE TOOL DATA_DIR
# Exits 77 (skipped) when Xvfb is not installed.
set -u
mode=$1 program=$2 title=$3 tool=$4 data=$5
. "$(dirname "$0")/RunSupport.sh"
OwnXServer
# The close request alone must end the run, without SDL turning it into a quit of its own.
export SDL_QUIT_ON_LAST_WINDOW_CLOSE=0
stats="$work/stats.jsonl"
timeout "$wait_seconds" "$program" --data-dir "$data" --stats "$stats" --stats-interval 1 >"$work/out" 2>&1 &
run=$!
# The first figures are written a second into the run, from a frame: the window is up and drawn.
ran() { [ -s "$stats" ] || ! kill -0 "$run" 2>/dev/null; }
WaitFor ran && [ -s "$stats" ] || { echo "the run drew no frames"; kill "$run"; cat "$work/out"; exit 1; }
"$tool" "$mode" "$title" || { kill "$run"; cat "$work/out"; exit 1; }
wait "$run"
code=$?
cat "$work/out"
if [ "$code" -ne 0 ]; then
  echo "the program ended with $code"
  exit 1
fi
if grep -q "X Error" "$work/out"; then
  exit 1
fi
