#!/usr/bin/env bash
# Builds the Debian package as the README says (cpack -G DEB) and has lintian check it: no error
# and no warning. Then runs its maintainer scripts as dpkg would, on a system where the
# keyboard's hidraw node is present, with a udevadm that records what it is asked.
set -uo pipefail
build="$1" autostart_dir="$2"

if ! command -v lintian >/dev/null; then
  echo "lintian is not installed (scripts/deps.sh installs it): skipped"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
deb="$(ls "$work"/out/hxtr720_*.deb 2>/dev/null | head -1)"
[ -n "$deb" ] || { echo "FAIL: no package in $work/out" >&2; exit 1; }

lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

dpkg-deb -e "$deb" "$work/control" || fail "dpkg-deb -e"
grep -qx "$autostart_dir/hxtr720-autostart.desktop" "$work/control/conffiles" 2>/dev/null ||
  fail "the autostart entry is not a conffile"

# The scripts as dpkg runs them, with a udevadm that writes down its arguments.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "udevadm $*" >>"$UDEVADM_LOG"\n' >"$work/bin/udevadm"
chmod +x "$work/bin/udevadm"
export UDEVADM_LOG="$work/udevadm.log" PATH="$work/bin:$PATH"
expect_log() {
  if ! diff -u <(printf '%s\n' "$@") "$UDEVADM_LOG" >&2; then fail "$what"; fi
  rm -f "$UDEVADM_LOG"
}

# A system with udev running and the keyboard and a mouse plugged in: only the keyboard's node
# is triggered. The fake /sys/class and /run live in a mount namespace of their own, so this
# needs root.
in_system() {
  unshare -m sh -c '
    mount -t tmpfs none /sys/class && mount -t tmpfs none /run || exit 1
    mkdir -p /run/udev && : >/run/udev/control
    for n in 0 1; do mkdir -p /sys/class/hidraw/hidraw$n/device; done
    printf "DRIVER=hid-generic\nHID_ID=0003:0000046D:0000C52B\nHID_NAME=Mouse\n" \
      >/sys/class/hidraw/hidraw0/device/uevent
    printf "DRIVER=hid-generic\nHID_ID=0003:000004D9:0000A1DD\nHID_NAME=Keyboard\n" \
      >/sys/class/hidraw/hidraw1/device/uevent
    "$@"' sh "$@"
}
if unshare -m true 2>/dev/null; then
  in_system "$work/control/postinst" configure || fail "postinst configure"
  what="postinst with the keyboard present" expect_log \
    "udevadm control --reload" "udevadm trigger --action=change /sys/class/hidraw/hidraw1"
  in_system "$work/control/postrm" remove || fail "postrm remove"
  what="postrm" expect_log "udevadm control --reload"
  in_system "$work/control/postinst" abort-upgrade 1.0 || fail "postinst abort-upgrade"
  [ ! -e "$UDEVADM_LOG" ] || fail "postinst abort-upgrade runs udevadm"
else
  echo "no mount namespace here (not root): the scripts' udevadm calls are not exercised"
fi
# Without a running udev (a chroot, a container) the scripts do nothing and succeed.
if [ ! -e /run/udev/control ]; then
  "$work/control/postinst" configure && "$work/control/postrm" purge ||
    fail "the scripts fail without udev"
  [ ! -e "$UDEVADM_LOG" ] || fail "the scripts call udevadm without a running udev"
fi

[ "$failures" -eq 0 ] && echo "package accepted by lintian, maintainer scripts apply the rule" && exit 0
exit 1
