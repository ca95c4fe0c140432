#!/usr/bin/env bash
# Starts a program in a window on an X server of its own and expects the signal to end it as a
# close of its window does: with 0, and with what the program saves at its end written.
#   WindowSignal.sh TERM|INT PROGRAM DATA_DIR SAVED_FILE
# Exits 77 (skipped) when Xvfb is not installed.
set -u
# Job control, so that the program in the background takes SIGINT as a program in a terminal does.
set -m
signal=$1 program=$2 data=$3 saved=$4
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
rm -rf "$data" && mkdir -p "$data"
"$program" --audio off --log --data-dir "$data/home" >"$work/out" 2>&1 &
run=$!
# The gallery asks for its first page once the start has loaded the player's data.
for _ in $(seq 600); do
  grep -q "/lumo/content" "$work/out" && break
  kill -0 "$run" 2>/dev/null || break
  sleep 0.1
done
grep -q "/lumo/content" "$work/out" || { echo "the gallery did not open"; cat "$work/out"; kill -9 "$run"; exit 1; }
kill -"$signal" "$run"
for _ in $(seq 200); do
  kill -0 "$run" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$run" 2>/dev/null; then
  echo "SIG$signal did not end the run"
  kill -9 "$run"
  exit 1
fi
wait "$run"
code=$?
[ "$code" -eq 0 ] || { echo "the run ended with $code"; tail -20 "$work/out"; exit 1; }
[ -s "$data/home/$saved" ] || { echo "$saved was not saved on the way out"; exit 1; }
