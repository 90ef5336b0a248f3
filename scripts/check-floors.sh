#!/bin/bash
# The floors of src/, lowest first. A file may include files of its own folder and of folders on
# lower floors, never of a folder on its own floor or above. Run by the tests (ctest) and by hand:
#   scripts/check-floors.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root/src"

declare -A floor=(
  [common]=1
  [platform]=2
  [model]=3
  [device]=4
  [device/hidapi]=5 [sim]=5 [config]=5
  [work]=6 [profile]=6
  [cli]=7 [ui/controls]=7
  [ui/frame]=8 [ui/keymap]=8 [ui/macro]=8 [ui/profile]=8 [ui/sync]=8
  [ui/panel]=9
  [ui/main]=10
  [app]=11
)

# Folders that, though lower, are not for some higher folders: the windows never use the command
# line's code (what both need lives on a lower floor), so a window cannot come to depend on how a
# command is typed.
declare -A apart=(
  [ui]=cli
)

# Whether folder $1 may not use folder $2 whatever their floors.
kept_apart() {
  local user=${1%%/*} used=${2%%/*}
  [[ "${apart[$user]:-}" == "$used" ]]
}

failures=0
complain() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# Every file's includes of another folder, read in one pass: "FILE:INCLUDED".
includes() {
  grep -rHo --include='*.h' --include='*.cpp' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/[^"]*"' . |
    sed 's/:[^"]*"\([^"]*\)"$/:\1/'
}

while IFS= read -r file; do
  folder=${file%/*}
  folder=${folder#./}
  [[ -n "${floor[$folder]:-}" ]] || complain "$file: folder '$folder' has no floor in scripts/check-floors.sh"
done < <(find . -name '*.h' -o -name '*.cpp' | sort)

while IFS=: read -r file included; do
  folder=${file%/*}
  folder=${folder#./}
  [[ -n "${floor[$folder]:-}" ]] || continue
  [[ -e "$included" ]] || continue # a file of the folder itself, named without a path
  target=${included%/*}
  [[ "$target" == "$folder" ]] && continue
  if [[ -z "${floor[$target]:-}" ]]; then
    complain "$file includes $included: folder '$target' has no floor"
  elif ((floor[$target] >= floor[$folder])); then
    complain "$file (floor ${floor[$folder]}, $folder) includes $included (floor ${floor[$target]}, $target)"
  elif kept_apart "$folder" "$target"; then
    complain "$file includes $included: $folder never uses $target"
  fi
done < <(includes | sort)

# The same floors in CMake: each folder's CMakeLists.txt links only libraries of its own folder
# and of lower floors, and declares every lower folder its files include.
folder_of_target() {
  local name=${1%_qt}
  case "$name" in
    hxhid | hxhid_backend | hxhid_hidapi_headers) echo device/hidapi ;;
    hxui_*) echo "ui/${name#hxui_}" ;;
    hx*) echo "${name#hx}" ;;
  esac
}

for folder in "${!floor[@]}"; do
  lists="$folder/CMakeLists.txt"
  if [[ ! -f "$lists" ]]; then
    complain "$folder has no CMakeLists.txt of its own"
    continue
  fi
  declared=" $folder "
  own=" $(grep -o 'add_\(library\|executable\)([a-z0-9_]*' "$lists" | sed 's/.*(//' | tr '\n' ' ') "
  for target in $(tr '\n' ' ' <"$lists" | grep -o 'target_link_libraries([^)]*)' |
    grep -o '\bhx[a-z0-9_]*' | sort -u); do
    [[ "$own" == *" $target "* || "$target" == hxtr720* ]] && continue
    used=$(folder_of_target "$target")
    if [[ -z "${floor[$used]:-}" ]]; then
      complain "$lists links $target, which belongs to no folder with a floor"
    elif [[ "$used" != "$folder" ]] && ((floor[$used] >= floor[$folder])); then
      complain "$lists (floor ${floor[$folder]}) links $target (floor ${floor[$used]}, $used)"
    elif kept_apart "$folder" "$used"; then
      complain "$lists links $target: $folder never uses $used"
    fi
    declared+="$used "
  done
  for included in $(find "$folder" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) -exec \
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' {} + |
    sort -u); do
    [[ -e "$included" ]] || continue
    target=${included%/*}
    [[ "$declared" == *" $target "* ]] ||
      complain "$folder includes $included but its CMakeLists.txt does not link a library of $target"
  done
done

if ((failures > 0)); then
  echo "$failures include(s) or link(s) break the floors." >&2
  exit 1
fi
echo "Every include and every link reaches only lower floors."
