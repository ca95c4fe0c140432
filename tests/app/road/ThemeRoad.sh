#!/bin/sh
# A fresh player's road through a gem theme on the headless game, at the phone's and the tablet's
# screen: the theme card of the gallery, the theme detail, its unlock bar and the confirmation
# (30 of the 100 gems), the theme's free first picture at 36 tiles solved by dragging every tile
# out of the tray home (the jigsaw driver's script for the same picture and screen), the finish
# view and its 5 gems, the theme detail again, and the picture under My Puzzles. After each run
# the saves must hold 75 gems, the theme unlocked and liked, and the picture finished.
#   ThemeRoad.sh CONTENT_MAKER CONTENT_SERVER GAME DRIVER SCRIPTS_DIR WORK_DIR
set -eu
maker=$1; server=$2; game=$3; driver=$4; scripts=$5; work=$6
theme=theme_blooms
. "$scripts/ContentServer.sh"
. "$scripts/RoadRun.sh"
picture=$(/usr/bin/python3 -c "import json, sys
print(next(t for t in json.load(open(sys.argv[1]))['themes'] if t['featureId'] == sys.argv[2])['pics'][0]['picName'])" \
  catalogue/catalogue.json $theme)
# Runs the road on a fresh data folder at one screen: NAME, the screen's options, then the canvas
# points of the theme card, the first picture, the size button, the My Puzzles tab and its
# Finished and Liked tabs.
ThemeRoad() {
  name=$1; screen=$2; shots="$work/shots/$1"
  rm -rf data layout solve.script
  mkdir -p "$shots"
  WriteSolve $picture 36 "$shots"
  sed "s|SHOTS|$shots|; s|THEME_CARD|$3|; s|FIRST_PICTURE|$4|; s|SIZE_BUTTON|$5|" \
    "$scripts/to-theme-board.script" > $name.script
  cat solve.script >> $name.script
  sed "s|SHOTS|$shots|; s|MY_PUZZLES|$6|; s|FINISHED_TAB|$7|; s|LIKED_TAB|$8|" \
    "$scripts/theme-from-finish.script" >> $name.script
  RunGame $name
  saved="$(Saved gems) $(Saved theme $theme) $(Saved picture $picture), record $(Saved record $picture)"
  echo "$name: $saved"
  # A free picture has no unlock record of its own.
  [ "$saved" = "75 unlocked liked finished locked, record none" ]
  for shot in 1-gallery 2-theme 3-confirm 4-spend 5-theme-unlocked 6-difficulty 7-board \
    jigsaw36_start jigsaw36_half jigsaw36_finished 8-gems 9-theme-after 10-theme-list \
    11-my-puzzles-finished 12-my-puzzles-liked; do
    [ -s "$shots/$shot.png" ]
  done
  mv data data-$name
}
ThemeRoad phone "" "540 450" "283 930" "140 800" "782 90" "540 1623" "869 1623"
ThemeRoad tablet "--window-width 1536 --window-height 1920" "364 900" "187 930" "259 804" "782 90" \
  "540 1623" "869 1623"
echo "theme road at both screens; screenshots in $work/shots"
