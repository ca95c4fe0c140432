#!/bin/sh
# The whole picture road of a fresh player on the headless game, by an input script: the gallery,
# the video-locked picture unlocked for 30 gems, 36 tiles, the board solved by dragging every tile
# out of the tray home (the script the jigsaw driver writes for the same picture and screen), the
# finish view and its 5 gems, the gallery with the picture complete; then a restarted run on the
# same data. The saves must hold 75 gems and the finished record after both runs.
#   RoadSolve.sh CONTENT_MAKER CONTENT_SERVER GAME DRIVER SCRIPTS_DIR WORK_DIR
set -eu
maker=$1; server=$2; game=$3; driver=$4; scripts=$5; work=$6
picture=art_landscape_02
. "$scripts/ContentServer.sh"
. "$scripts/RoadRun.sh"
WriteSolve $picture 36
sed "s|SHOTS|$work/shots|; s|SIZE_BUTTON|140 800|" "$scripts/to-board.script" > solve-road.script
cat solve.script >> solve-road.script
sed "s|SHOTS|$work/shots|" "$scripts/from-finish.script" >> solve-road.script
RunGame solve-road
after_solve="$(Saved gems) $(Saved picture $picture), record $(Saved record $picture)"
echo "after the road: $after_solve"
[ "$after_solve" = "75 finished unlocked, record none" ]
sed "s|SHOTS|$work/shots|" "$scripts/restart-solved.script" > restarted.script
RunGame restarted
after_restart="$(Saved gems) $(Saved picture $picture), record $(Saved record $picture)"
echo "restarted: $after_restart"
[ "$after_solve" = "$after_restart" ]
for shot in 1-gallery 2-unlock 4-difficulty 6-board jigsaw36_start jigsaw36_half jigsaw36_finished \
  8-gems 9-gallery-complete 10-gallery-restarted; do
  [ -s "shots/$shot.png" ]
done
echo "road solved by drags; screenshots in $work/shots"
