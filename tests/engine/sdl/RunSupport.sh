# Sourced by the run tests of this folder; waits go through WaitFor (tests/support/WaitFor.sh).
# OwnXServer: an X server of its own (Xvfb) in a fresh $work folder, removed with it when the
# script ends; sets DISPLAY. The screen is $XSERVER_SCREEN when set. Exits 77 (skipped) when Xvfb
# is not installed.
. "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../support/WaitFor.sh"
OwnXServer() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${XSERVER_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
  WaitFor test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
}
# EndsOnSignal RUN SIGNAL: sends the signal to the process RUN and waits for it to end; then sets
# $code to its exit code. Fails (and kills it) when it does not end.
EndsOnSignal() {
  kill -"$2" "$1"
  ended() { ! kill -0 "$1" 2>/dev/null; }
  if ! WaitFor ended "$1"; then
    echo "SIG$2 did not end the run"
    kill -9 "$1"
    exit 1
  fi
  wait "$1"
  code=$?
}
