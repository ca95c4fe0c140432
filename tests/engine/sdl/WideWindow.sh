#!/usr/bin/env bash
# Runs the game in a window wider than tall (1600 x 1000) on an X server of its own and expects
# its screenshot to show the 4 : 5 screen (800 x 1000) in the middle between black side bars.
#   WideWindow.sh PROGRAM DATA_DIR
# Exits 77 (skipped) when Xvfb is not installed.
set -u
program=$1 data=$2
XSERVER_SCREEN=1700x1100x24
. "$(dirname "$0")/RunSupport.sh"
OwnXServer
rm -rf "$data"
mkdir -p "$data"
timeout 120 "$program" --data-dir "$data/home" --audio off --window-width 1600 --window-height 1000 \
  --frames 300 --screenshot "$data/wide.png" >"$work/out" 2>&1
code=$?
[ "$code" -eq 0 ] || { cat "$work/out"; echo "the game ended with $code"; exit 1; }
python3 "$(dirname "$0")/BarsCheck.py" "$data/wide.png" 400 800
