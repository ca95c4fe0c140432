# Sourced by the road's test scripts after ContentServer.sh: the game's fixed save keys, so that
# SaveDump.py can read what a run left, and RunGame NAME, which plays NAME.script headless on the
# data folder "data" and fails when a window or a template part could not be built.
name_key=5a3c91; save_key=road-check-key; record_key=3d
keys="--name-scramble-key $name_key --save-key $save_key --record-xor-key $record_key"
# The screen's size, "--window-width W --window-height H" (empty: the phone's 1080 x 1920).
screen=${screen:-}
# The game on NAME.script, replacing the shell it runs in: "(Game NAME) &" leaves its id in $!.
Game() {
  exec "$game" --headless --log --audio off --data-dir data --api-host "$api" --cdn-base "$cdn" \
    --ca-bundle certs/ca.pem $keys $screen --script "$1.script" > "$1.log" 2>&1
}
CheckLog() {
  if grep -q "failed! window\|missing node\|' is missing" "$1.log"; then
    grep "failed! window\|missing node\|' is missing" "$1.log"
    exit 1
  fi
}
RunGame() {
  (Game "$1")
  CheckLog "$1"
}
Saved() {
  /usr/bin/python3 "$scripts/SaveDump.py" data "$name_key" "$save_key" "$record_key" "$@"
}
# Writes the driver's script that solves PICTURE in TILES tiles through the tray, on the game's
# screen, into solve.script (its screenshots into SHOTS_DIR, else $work/shots): PICTURE TILES [SHOTS_DIR].
WriteSolve() {
  "$driver" --headless $screen --catalogue catalogue --cdn-base "$cdn" --picture "$1" --size "$2" \
    --data-dir layout --write-script solve.script --shots "${3:-$work/shots}" > layout.log 2>&1
  [ -s solve.script ]
}
