#!/bin/sh
# A scripted headless run of the jigsaw test driver against the local content server: a small
# catalogue, the server on free ports, one run that lays the table out and writes the solving
# script, and a fresh run that downloads the picture and plays the script with --script, writing
# the screenshots at start, half-way and finished into the work folder.
#   ScriptedSolve.sh CONTENT_MAKER CONTENT_SERVER DRIVER WORK_DIR TILES PICTURE
set -eu
maker=$1; server=$2; driver=$3; work=$4; tiles=$5; picture=$6
catalogue_args="--minimum 4 --gallery 4 --groups 1 --group-size 2 --themes 1 --theme-size 2 \
  --daily-days 2 --future-days 0 --jobs 3"
support="$(cd "$(dirname "$0")/../../support" && pwd)"
. "$support/LocalContentServer.sh"
common="--headless --catalogue catalogue --cdn-base $cdn --picture $picture --size $tiles"
"$driver" $common --data-dir layout --write-script solve.script --shots "$work/shots" > layout.log 2>&1
"$driver" $common --data-dir play --script solve.script > play.log 2>&1
grep -q "JigsawDriver: solved $picture" play.log
for shot in start half finished; do
  [ -s "shots/jigsaw${tiles}_$shot.png" ]
done
echo "solved $picture in $tiles tiles; screenshots in $work/shots"
