#!/bin/sh
# By hand: scripts/keyboard-walk.py on the virtual keyboard under Xvfb with the AT-SPI bus, then
# the reports Save sent, from the HID trace. Usage: scripts/keyboard-walk.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh" at-spi2-core python3-pyatspi xdotool
build=${1:-"$here/../build-test"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The walk finds the window's parts by their Ukrainian names, whatever the machine's locale.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE=uk
dbus-run-session -- xvfb-run -a -s '-screen 0 1280x1024x24' sh -c "
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  '$build/hxtr720' --virtual-keyboard --data-dir='$work' --hid-trace='$work/trace.txt' &
  app=\$!
  sleep 4
  /usr/bin/python3 '$here/keyboard-walk.py'; status=\$?
  kill \$app 2>/dev/null; wait \$app 2>/dev/null
  echo '--- reports sent after the start-up read (SET and OUT):'
  awk '/ (SET|OUT) /' '$work/trace.txt' | tail -n 30
  exit \$status
"
