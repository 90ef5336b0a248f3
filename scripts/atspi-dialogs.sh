#!/bin/sh
# By hand: the dialogs' lists and trees read over a real AT-SPI bus (at-spi2-core,
# python3-pyatspi, xvfb, xdotool): scripts/atspi-dialogs.py opens the macro manager, the key
# dialog and the profile manager and finds their items by name. Usage:
# scripts/atspi-dialogs.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh" at-spi2-core python3-pyatspi xdotool
build=${1:-"$here/../build-test"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The check finds the dialogs' parts by their Ukrainian names, whatever the machine's locale.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 LANGUAGE=uk
dbus-run-session -- xvfb-run -a -s '-screen 0 1280x1024x24' sh -c "
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  '$build/hxtr720' --virtual-keyboard --data-dir='$work' &
  app=\$!
  sleep 4
  /usr/bin/python3 '$here/atspi-dialogs.py'; status=\$?
  kill \$app 2>/dev/null; wait \$app 2>/dev/null
  exit \$status
"
