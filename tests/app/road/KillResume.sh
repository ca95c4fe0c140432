#!/bin/sh
# A 100-tile board of the headless game killed with SIGKILL half-way: a fresh player's road to the
# board and back, then the board continued and half its tiles dragged home through the tray, and
# the kill once an auto-save holds some of them.
# The restarted game (the picture tapped again, continued) must lay out every tile of that save
# on the board: back in the gallery it saves the board again, and the two records must agree.
#   KillResume.sh CONTENT_MAKER CONTENT_SERVER GAME DRIVER SCRIPTS_DIR WORK_DIR
set -eu
maker=$1; server=$2; game=$3; driver=$4; scripts=$5; work=$6
picture=art_landscape_02
# The kill waits for an auto-save holding at least this many finished tiles.
saved_before_kill=10
. "$scripts/ContentServer.sh"
. "$scripts/RoadRun.sh"
. "$support/WaitFor.sh"
WriteSolve $picture 100
# A normal first run unlocks the picture, starts it at 100 tiles and goes back (saved at the quit).
# The scripts with their screenshot names: CONTINUE BOARD GALLERY SCRIPT...
shots() {
  names="s|SHOTS|$work/shots|; s|CONTINUE_SHOT|$1|; s|BOARD_SHOT|$2|; s|GALLERY_SHOT|$3|"
  shift 3
  sed "$names" "$@"
}
shots - 11-board-started 12-gallery "$scripts/back-to-gallery.script" |
  cat "$scripts/to-board.script" - | sed "s|SHOTS|$work/shots|; s|SIZE_BUTTON|540 800|" > started.script
RunGame started
# The killed run continues it and drags tiles home, half the board's drags, and then waits: the
# kill comes once an auto-save holds enough tiles, however late a loaded machine lets it see that.
shots 13-continue - - "$scripts/continue.script" > killed.script
awk -v last=50 '/^drag/ && ++drags > last { exit } { print }' solve.script >> killed.script
echo "wait 86400s" >> killed.script
(Game killed) &
game_pid=$!
trap 'kill $server_pid $game_pid 2>/dev/null || true' EXIT
saved=none
enough_saved() {
  saved=$(Saved record $picture 2>/dev/null || echo none)
  [ "$saved" != none ] && [ $(echo "$saved" | wc -w) -gt $saved_before_kill ]
}
playing() { kill -0 $game_pid 2>/dev/null; }
saved_or_ended() { enough_saved || ! playing; }
WaitFor saved_or_ended || { echo "no auto-save with more than $saved_before_kill tiles: $saved"; exit 1; }
playing || { echo "the game ended before an auto-save: $saved"; exit 1; }
kill -KILL $game_pid
wait $game_pid || true
CheckLog killed
saved=$(Saved record $picture)
echo "killed with the record: $saved; gems $(Saved gems), the picture $(Saved picture $picture)"
[ $(echo "$saved" | wc -w) -gt $saved_before_kill ]
shots 14-continue 15-board-continued 16-gallery "$scripts/continue.script" "$scripts/back-to-gallery.script" \
  > continued.script
RunGame continued
grep -q "TryEnterGame picName:$picture mapSize:2 useRecordData:True" continued.log
continued=$(Saved record $picture)
echo "continued and back in the gallery: $continued"
sorted() { echo "$1" | tr ' ' '\n' | sort -n | tr '\n' ' '; }
[ "$(sorted "$saved")" = "$(sorted "$continued")" ]
for shot in 11-board-started 12-gallery 13-continue 14-continue 15-board-continued 16-gallery; do
  [ -s "shots/$shot.png" ]
done
echo "continued with every saved tile; screenshots in $work/shots"
