# Sourced by the test scripts (POSIX sh). WaitFor COMMAND [ARGS...] runs the command every tenth
# of a second until it succeeds, and fails once $wait_seconds of real time (default 300, as on a
# machine busy with other builds) have passed without it.
wait_seconds=${wait_seconds:-300}
WaitFor() {
  wait_deadline=$(($(date +%s) + wait_seconds))
  until "$@"; do
    [ "$(date +%s)" -lt "$wait_deadline" ] || return 1
    sleep 0.1
  done
}
