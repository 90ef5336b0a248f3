#!/bin/bash
# The floor check must fail on what it exists to catch: each planted fault, alone, in a copy of
# src/, makes scripts/check-floors.sh fail and name the file. Usage: floors-planted.sh SOURCE_ROOT
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

plant() { # name, file under src/, line to append
  rm -rf "$work/src"
  cp -r "$root/src" "$work/src"
  echo "$3" >>"$work/src/$2"
  # A planted include must name a file that exists, or the check rightly ignores it.
  if [[ "$3" == '#include "'* ]]; then
    local target=${3#\#include \"}
    [[ -e "$work/src/${target%\"}" ]] || {
      echo "FAIL: $1 plants an include of a file that does not exist: $3" >&2
      exit 1
    }
  fi
  if out=$("$root/scripts/check-floors.sh" "$work" 2>&1); then
    echo "FAIL: $1 passed the check" >&2
    exit 1
  fi
  grep -q "$(dirname "$2")" <<<"$out" || {
    echo "FAIL: $1 was refused without naming $2: $out" >&2
    exit 1
  }
  echo "refused: $1"
}

"$root/scripts/check-floors.sh" "$root" >/dev/null
plant "an include running up" model/DeviceImage.h '#include "config/SaveToKeyboard.h"'
plant "an include on the same floor" ui/keymap/KeyMapLayout.cpp '#include "ui/macro/MacroMenu.h"'
plant "a window using the command line" ui/sync/ChangeLines.cpp '#include "cli/Command.h"'
plant "a window linking the command line" ui/sync/CMakeLists.txt 'target_link_libraries(hxui_sync PUBLIC hxcli)'
