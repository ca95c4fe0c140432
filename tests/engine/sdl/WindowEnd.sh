#!/usr/bin/env bash
# Starts a program in a window on an X server of its own, has another client close or destroy the
# window of that title, and expects the program to end cleanly with 0 and no X error.
#   WindowEnd.sh close|destroy PROGRAM TITLE TOOL DATA_DIR
# Exits 77 (skipped) when Xvfb is not installed.
set -u
mode=$1 program=$2 title=$3 tool=$4 data=$5
. "$(dirname "$0")/RunSupport.sh"
OwnXServer
# The close request alone must end the run, without SDL turning it into a quit of its own.
export SDL_QUIT_ON_LAST_WINDOW_CLOSE=0
timeout 30 "$program" --data-dir "$data" >"$work/out" 2>&1 &
run=$!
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
