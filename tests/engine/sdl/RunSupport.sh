# Sourced by the run tests of this folder.
# OwnXServer: an X server of its own (Xvfb) in a fresh $work folder, removed with it when the
# script ends; sets DISPLAY. The screen is $XSERVER_SCREEN when set. Exits 77 (skipped) when Xvfb is not installed.
OwnXServer() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 ${XSERVER_SCREEN:-1280x1024x24} -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
}
# EndsOnSignal RUN SIGNAL: sends the signal to the process RUN and waits up to 20 s for it to end;
# then sets $code to its exit code. Fails (and kills it) when it does not end.
EndsOnSignal() {
  kill -"$2" "$1"
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "SIG$2 did not end the run"
    kill -9 "$1"
    exit 1
  fi
  wait "$1"
  code=$?
}
