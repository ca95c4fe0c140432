#!/bin/sh
# The kill test of one moment (KillMoments.py): in WORK_DIR (made afresh) the road's catalogue
# and the local content server, then the kills.
#   KillMoments.sh CONTENT_MAKER CONTENT_SERVER SOAK_PLAYER GAME SCRIPTS_DIR WORK_DIR MOMENT [options...]
set -eu
maker=$(realpath "$1"); server=$(realpath "$2"); player=$(realpath "$3"); game=$(realpath "$4")
scripts=$(realpath "$5"); work=$(realpath -m "$6"); moment=$7
shift 7
. "$scripts/ContentServer.sh"
/usr/bin/python3 "$scripts/KillMoments.py" --player "$player" --game "$game" --api "$api" --cdn "$cdn" \
  --ca "$work/certs/ca.pem" --work "$work/kills" --moment "$moment" "$@"
