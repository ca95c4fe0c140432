#!/bin/sh
# The picture road played by an input script on the headless game against the local content
# server: a small catalogue, the server on free ports, one run from the gallery through the
# unlock and the difficulty choice into the loaded game, and a restarted run on the same data.
# Every window the run opens must build, and each step leaves a screenshot in WORK_DIR/shots.
#   RoadScript.sh CONTENT_MAKER CONTENT_SERVER GAME SCRIPTS_DIR WORK_DIR
set -eu
maker=$1; server=$2; game=$3; scripts=$4; work=$5
. "$scripts/ContentServer.sh"
for name in road restart; do
  sed "s|SHOTS|$work/shots|" "$scripts/$name.script" > "$name.script"
  "$game" --headless --log --audio off --data-dir data --api-host "$api" --cdn-base "$cdn" \
    --ca-bundle certs/ca.pem --script "$name.script" > "$name.log" 2>&1
  if grep -q "failed! window\|missing node" "$name.log"; then
    grep "failed! window\|missing node" "$name.log"
    exit 1
  fi
done
grep -q "GET //pics/art_landscape_02.jpic 200" server.log
for shot in 1-gallery 2-unlock 3-spend 4-difficulty 5-loading 6-board 7-gallery-restarted; do
  [ -s "shots/$shot.png" ]
done
echo "road played; screenshots in $work/shots"
