#!/usr/bin/env bash
# Starts a program in a window on an X server of its own and expects the signal to end it as a
# close of its window does: with 0, and with what the program saves at its end written.
#   WindowSignal.sh TERM|INT PROGRAM DATA_DIR SAVED_FILE
# Exits 77 (skipped) when Xvfb is not installed.
set -u
# Job control, so that the program in the background takes SIGINT as a program in a terminal does.
set -m
signal=$1 program=$2 data=$3 saved=$4
. "$(dirname "$0")/RunSupport.sh"
OwnXServer
rm -rf "$data" && mkdir -p "$data"
"$program" --audio off --log --data-dir "$data/home" >"$work/out" 2>&1 &
run=$!
# The gallery asks for its first page once the start has loaded the player's data.
opened() { grep -q "/lumo/content" "$work/out" || ! kill -0 "$run" 2>/dev/null; }
WaitFor opened && grep -q "/lumo/content" "$work/out" || { echo "the gallery did not open"; cat "$work/out"; kill -9 "$run"; exit 1; }
EndsOnSignal "$run" "$signal"
[ "$code" -eq 0 ] || { echo "the run ended with $code"; tail -20 "$work/out"; exit 1; }
[ -s "$data/home/$saved" ] || { echo "$saved was not saved on the way out"; exit 1; }
