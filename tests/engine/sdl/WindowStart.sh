#!/usr/bin/env bash
# Starts the game in a window on an X server of its own, its sound pointed at a device that does
# not exist, and expects the window to keep the size it opened at (648 x 1152) from its creation
# to its end, and the run to say in one line that sound is off, with no message of the sound
# library itself.
#   WindowStart.sh PROGRAM TOOL DATA_DIR
# Exits 77 (skipped) when Xvfb is not installed.
set -u
program=$1 tool=$2 data=$3
XSERVER_SCREEN=1600x1300x24
. "$(dirname "$0")/RunSupport.sh"
OwnXServer
rm -rf "$data"
"$tool" sizes Jigsaw 120 >"$work/sizes" 2>&1 &
watch=$!
WaitFor grep -q ready "$work/sizes" || { echo "the window watcher did not start"; cat "$work/sizes"; exit 1; }
# 600 frames are at least ten seconds of the game: the cover, the start of the game's systems and
# the Library.
SDL_AUDIODRIVER=alsa AUDIODEV=pelko_no_such_device timeout 120 "$program" --data-dir "$data" --frames 600 \
  >"$work/out" 2>&1
code=$?
wait "$watch"
cat "$work/out"
[ "$code" -eq 0 ] || { echo "the game ended with $code"; exit 1; }
sizes=$(grep -v ready "$work/sizes")
echo "window sizes:" $sizes
[ "$sizes" = "648 1152" ] || { echo "the window did not keep the size it opened at"; exit 1; }
off=$(grep -c "Sound is off" "$work/out")
[ "$off" -eq 1 ] || { echo "expected one line saying that sound is off, found $off"; exit 1; }
if grep -q "ALSA lib" "$work/out"; then
  echo "the sound library wrote its own messages"
  exit 1
fi
