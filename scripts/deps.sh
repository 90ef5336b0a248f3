#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when one is missing; packages named as
# arguments are installed with them (the by-hand checks name the tools they use).
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libhidapi-dev libudev-dev
  # Qt's Linguist tools (lupdate, lrelease) and Qt's own translations of its standard texts.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  # The kernel's uhid interface, through which a test makes hidraw nodes for the link.
  linux-libc-dev
  fonts-liberation2
  desktop-file-utils appstream file dpkg-dev
  # Qt's Wayland plugin: the window runs natively on a Wayland desktop.
  qt6-wayland
  # The tests: Debian's package checks, and the tray icon on a private session bus and X server.
  lintian dbus-daemon xvfb xauth
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
