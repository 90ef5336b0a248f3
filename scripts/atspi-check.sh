#!/bin/sh
# By hand: the main window's accessible tree read over a real AT-SPI bus (at-spi2-core,
# python3-pyatspi, xvfb, xdotool), then a Tab, a brightness set through the accessible value and
# Ctrl+S; the HID trace shows the bytes Save sent. Usage: scripts/atspi-check.sh [BUILD_DIR]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/deps.sh" at-spi2-core python3-pyatspi xdotool
build=${1:-"$here/../build-test"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The check finds the window's parts by their Ukrainian names, whatever the machine's locale.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0 LANGUAGE=uk
dbus-run-session -- xvfb-run -a -s '-screen 0 1280x1024x24' sh -c "
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  '$build/hxtr720' --virtual-keyboard --data-dir='$work' --hid-trace='$work/trace.txt' &
  app=\$!
  sleep 4
  xdotool search --name 'HXTR-720' windowfocus 2>/dev/null || true
  /usr/bin/python3 '$here/atspi-check.py'; status=\$?
  kill \$app 2>/dev/null; wait \$app 2>/dev/null
  echo '--- reports after the start-up read:'
  grep -E ' (SET|OUT) ' '$work/trace.txt' | tail -n 20
  exit \$status
"
