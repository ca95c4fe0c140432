#!/usr/bin/env bash
# scripts/setup against a stand-in apt-get that reports the package manager's lock as held by
# another install for its first LOCKED calls: setup waits and goes on, or gives up after its bound.
#   SetupLockTest.sh SETUP
set -u
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Every package reads as missing, and the user as root.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
calls=$(cat "$APT_CALLS" 2>/dev/null || echo 0)
echo $((calls + 1)) >"$APT_CALLS"
if [ "$calls" -lt "$LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "apt-get $*" >>"$APT_RAN"
FAKE
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" APT_CALLS="$work/calls" APT_RAN="$work/ran" PELKO_APT_LOCK_POLL=0
failed=0
check() {
  if ! eval "$2"; then
    echo "FAILED: $1"
    failed=1
  fi
}

# Locked for two calls: setup waits, then updates and installs.
LOCKED=2 PELKO_APT_LOCK_WAIT=600 "$setup" >"$work/out" 2>&1
code=$?
check "setup goes on once the lock is free (exit $code)" '[ "$code" -eq 0 ]'
check "it says it waits" 'grep -q "waiting for it" "$work/out"'
check "it updates and installs once each" '[ "$(grep -c "^apt-get update" "$work/ran")" -eq 1 ] && [ "$(grep -c "^apt-get install" "$work/ran")" -eq 1 ]'

# Locked for good with no time to wait: setup gives up, failing.
rm -f "$work/calls" "$work/ran"
LOCKED=1000 PELKO_APT_LOCK_WAIT=0 "$setup" >"$work/out" 2>&1
code=$?
check "setup fails when the lock stays held (exit $code)" '[ "$code" -ne 0 ]'
check "it says why" 'grep -q "still locked by another install" "$work/out"'
check "it installs nothing" '[ ! -e "$work/ran" ]'
[ "$failed" -eq 0 ] || cat "$work/out"
exit "$failed"
