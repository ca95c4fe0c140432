#!/usr/bin/env bash
# Starts a program headless and expects SIGTERM to end it.
#   HeadlessSignal.sh PROGRAM DATA_DIR
set -u
program=$1 data=$2
. "$(dirname "$0")/RunSupport.sh"
rm -rf "$data" && mkdir -p "$data"
stats="$data/stats.jsonl"
"$program" --headless --audio off --data-dir "$data/home" --stats "$stats" --stats-interval 1 \
  >"$data/out" 2>&1 &
run=$!
# The first figures are written a second into the run, when it draws and steps.
ran() { [ -s "$stats" ] || ! kill -0 "$run" 2>/dev/null; }
WaitFor ran && [ -s "$stats" ] || { echo "the run did not start"; cat "$data/out"; kill -9 "$run"; exit 1; }
EndsOnSignal "$run" TERM
[ "$code" -eq 143 ] || { echo "the run ended with $code, not by SIGTERM"; cat "$data/out"; exit 1; }
