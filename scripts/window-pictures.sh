#!/bin/sh
# By hand: pictures of the window and its three dialogs on the virtual keyboard under Xvfb, to
# look at the texts in their places. Opens the key dialog (a click on the A key), the macro
# manager and the profile manager with clicks, each closed again before the next.
# Usage: scripts/window-pictures.sh [BUILD_DIR [OUT_DIR [LANGUAGE [SCALE]]]]
# writes OUT_DIR/main.png, keymap.png (and keymap-page1..3.png, its other pages), macro.png and
# profile.png, each cut to its window.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh" xdotool imagemagick
build=${1:-"$here/../build-test"}
out=${2:-/tmp/hxtr720-pictures}
language=${3:-uk}
scale=${4:-1}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/take.sh" <<'EOF'
set -eu
build=$1 out=$2 work=$3 scale=$4
"$build/hxtr720" --virtual-keyboard --data-dir="$work/data" 2>"$work/stderr.txt" &
app=$!
sleep 5
main=$(xdotool search --onlyvisible --name 'HXTR-720' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$main")"
mainX=$X mainY=$Y
# Window pixels are skin pixels times the scale; xdotool clicks in screen pixels.
click() {
  xdotool mousemove "$(echo "$mainX + $1 * $scale" | bc | cut -d. -f1)" \
    "$(echo "$mainY + $2 * $scale" | bc | cut -d. -f1)" click 1
  sleep 2
}
# The picture of the newest visible window of the program, cut to its size.
picture() {
  window=$(xdotool search --onlyvisible --pid "$app" | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"
}
# A click at skin pixels of the window last pictured.
click_in() {
  xdotool mousemove "$(echo "$X + $1 * $scale" | bc | cut -d. -f1)" \
    "$(echo "$Y + $2 * $scale" | bc | cut -d. -f1)" click 1
  sleep 1
}
picture main
click 382 329 # the A key
picture keymap
for tab in 1 2 3; do
  click_in $((40 + 81 * tab)) 44
  picture keymap-page$tab
done
# Escape twice hands the keys to the dialog; a third is Cancel.
xdotool key Escape Escape Escape
sleep 1
click 100 354 # the macro manager
picture macro
xdotool key Escape
sleep 1
click 60 619 # Configuration
picture profile
xdotool key Escape
sleep 1
kill "$app"
wait "$app" || true
EOF
LANGUAGE=$language QT_SCALE_FACTOR=$scale xvfb-run -a -s '-screen 0 2600x1800x24' \
  sh "$work/take.sh" "$(cd "$build" && pwd)" "$out" "$work" "$scale"
ls "$out"
