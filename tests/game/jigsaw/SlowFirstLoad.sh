#!/bin/sh
# A first load of a picture from a slow CDN, headless: the content server answers every request
# only after SLOW_MS milliseconds, longer than the headless run's virtual clock takes to race
# through the download engine's time-outs; the driver still loads the picture on its first send
# and lays the table out.
#   SlowFirstLoad.sh CONTENT_MAKER CONTENT_SERVER DRIVER WORK_DIR SLOW_MS
set -eu
maker=$1; server=$2; driver=$3; work=$4; slow=$5
catalogue_args="--minimum 4 --gallery 4 --groups 1 --group-size 2 --themes 1 --theme-size 2 \
  --daily-days 2 --future-days 0 --jobs 3"
server_args="--slow $slow"
support="$(cd "$(dirname "$0")/../../support" && pwd)"
. "$support/LocalContentServer.sh"
"$driver" --headless --catalogue catalogue --cdn-base "$cdn" --size 36 --data-dir load \
  --write-script load.script --shots "$work/shots" > load.log 2>&1
grep -q "JigsawDriver: wrote load.script" load.log
sends=$(grep -c "GET //pics/" server.log || true)
[ "$sends" -eq 1 ] || { echo "the picture was sent $sends times"; exit 1; }
echo "loaded from a CDN $slow ms slow on the first send"
