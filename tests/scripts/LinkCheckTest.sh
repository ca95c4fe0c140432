#!/usr/bin/env bash
# Plants climbs in a scratch copy of the source tree and expects each configure to fail with the
# chain that causes it: a link from the framework kernel up to the jigsaw game, an include of a
# game header in the kernel, and an include of an engine UI header, which the kernel does not link.
# The copy as it is configures.
#   LinkCheckTest.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
copy=$work/src
build=$work/build
rm -rf "$work"
mkdir -p "$copy"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -

configure() {
  cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELKO_BENCH=OFF >"$work/out.txt" 2>&1
}

# Configures after the change the arguments make and expects a failure whose message matches
# each extended pattern; the changed file is restored afterwards.
expect_climb() {
  local file=$1 line=$2
  shift 2
  cp "$copy/$file" "$work/saved"
  echo "$line" >>"$copy/$file"
  if configure; then
    echo "FAIL: configuring with \"$line\" in $file succeeded"
    exit 1
  fi
  for pattern in "$@"; do
    if ! grep -Eq -- "$pattern" "$work/out.txt"; then
      echo "FAIL: with \"$line\" in $file the message lacks /$pattern/:"
      cat "$work/out.txt"
      exit 1
    fi
  done
  cp "$work/saved" "$copy/$file"
  echo "ok: \"$line\" in $file: $(grep -E -- "$1" "$work/out.txt" | head -1 | sed 's/^ *//')"
}

if ! configure; then
  echo "FAIL: the copy as it is does not configure:"
  cat "$work/out.txt"
  exit 1
fi

expect_climb framework/core/kernel/CMakeLists.txt \
  "target_link_libraries(framework_core_kernel PRIVATE game_jigsaw)" \
  "framework_core_kernel \(framework/core/kernel, level [0-9]+\) links game_jigsaw \(game/jigsaw, level [0-9]+\), which stands above it: framework_core_kernel -> game_jigsaw" \
  "which reaches it back: game_jigsaw( -> [a-z_]+)* -> framework_core_kernel$"
expect_climb framework/core/kernel/Delegate.cpp \
  '#include "game/jigsaw/core/KGameSettings.h"' \
  "framework_core_kernel: framework/core/kernel/Delegate.cpp -> game/jigsaw/core/KGameSettings.h, a header of game_jigsaw \(game/jigsaw\), which stands above it"
expect_climb framework/core/kernel/Delegate.cpp \
  '#include "engine/ui/Canvas.h"' \
  "framework_core_kernel: framework/core/kernel/Delegate.cpp -> engine/ui/Canvas.h, a header of engine_ui \(engine/ui\), which framework_core_kernel does not link"
