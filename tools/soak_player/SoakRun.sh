#!/bin/sh
# The soak run: in WORK_DIR (made afresh) a catalogue and the local content server, then the soak
# player's runs on one data folder for the given minutes (SoakRun.py; its options follow).
#   SoakRun.sh CONTENT_MAKER CONTENT_SERVER SOAK_PLAYER WORK_DIR [SoakRun.py options...]
set -eu
maker=$(realpath "$1"); server=$(realpath "$2"); player=$(realpath "$3"); work=$(realpath -m "$4")
shift 4
here="$(cd "$(dirname "$0")" && pwd)"
catalogue_args="--no-photos --size 1024 --minimum 24 --gallery 24 --groups 0 --themes 2 --theme-size 3 \
  --daily-days 7 --future-days 0 --jobs 3"
support="$here/../../tests/support"
. "$support/LocalContentServer.sh"
/usr/bin/python3 "$here/SoakRun.py" --player "$player" --api "$api" --cdn "$cdn" --work "$work" "$@"
