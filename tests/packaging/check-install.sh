#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with prefix /usr and checks every file a user
# and a package need; then runs the installed program as a user would and checks that it
# writes nothing outside the user's data folder.
set -uo pipefail
build="$1" rules_dir="$2" autostart_dir="$3"

dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$dest.log" 2>&1 ||
  { cat "$dest.log" >&2; rm -f "$dest.log"; echo "FAIL: cmake --install" >&2; exit 1; }
rm -f "$dest.log"
root="$dest/usr"

[ -x "$root/bin/hxtr720" ] || fail "program missing"
[ -x "$root/libexec/hxtr720/hxtr720-window" ] || fail "window program missing from libexec/hxtr720"
[ -n "$(ls -A "$root/share/hxtr720/png/english" 2>/dev/null)" ] || fail "skin missing"
grep -q 'TAG+="uaccess"' "$dest$rules_dir/70-hxtr720.rules" 2>/dev/null || fail "udev rule missing from $rules_dir"

desktop="$root/share/applications/hxtr720.desktop"
autostart="$dest$autostart_dir/hxtr720-autostart.desktop"
for entry in "$desktop" "$autostart"; do
  [ -f "$entry" ] || { fail "missing $entry"; continue; }
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
  grep -q '^Name\[uk\]=' "$entry" && grep -q '^Comment\[uk\]=' "$entry" ||
    fail "$entry lacks its Ukrainian name or comment"
done
grep -qx 'Exec=hxtr720 --background' "$autostart" 2>/dev/null || fail "autostart does not start in the background"

for size in 16 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/hxtr720.png"
  [ -f "$icon" ] || { fail "icon ${size}px missing"; continue; }
  file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "icon ${size}px: $(file -b "$icon")"
done

metainfo="$root/share/metainfo/org.hxtr720.hxtr720.metainfo.xml"
[ -f "$metainfo" ] || fail "metainfo missing"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<name xml:lang="uk">' "$metainfo" && grep -q '<summary xml:lang="uk">' "$metainfo" ||
  fail "metainfo lacks its Ukrainian name or summary"
grep -q '<launchable type="desktop-id">hxtr720.desktop</launchable>' "$metainfo" ||
  fail "metainfo does not launch the installed desktop entry"

copyright="$root/share/doc/hxtr720/copyright"
grep -q '^License: Expat$' "$copyright" 2>/dev/null || fail "copyright file missing or not Expat"
grep -q '^ Permission is hereby granted' "$copyright" 2>/dev/null ||
  fail "copyright file lacks the licence text"
zcat "$root/share/doc/hxtr720/changelog.gz" 2>/dev/null | head -1 | grep -q '^hxtr720 (' ||
  fail "changelog.gz missing"

# The page is compressed and names the folders of the prefix it was installed under.
man="$dest/hxtr720.1"
zcat "$root/share/man/man1/hxtr720.1.gz" >"$man" 2>/dev/null || fail "man page missing"
grep -q "$rules_dir" "$man" || fail "man page does not name the installed udev rule"
grep -q "/usr/share/hxtr720/png/english" "$man" || fail "man page does not name the skin folder"
! grep -q "PREFIX\|@[A-Z_]*@" "$man" || fail "man page keeps a placeholder"
man_uk="$dest/hxtr720.uk.1"
zcat "$root/share/man/uk/man1/hxtr720.1.gz" >"$man_uk" 2>/dev/null || fail "Ukrainian man page missing"
grep -q "$rules_dir" "$man_uk" || fail "Ukrainian man page does not name the installed udev rule"
! grep -q "PREFIX\|@[A-Z_]*@" "$man_uk" || fail "Ukrainian man page keeps a placeholder"

# The installed program: its options are all in the man page, and a run from the installed
# place keeps its data in the user's folder only.
home="$dest/home"
mkdir -p "$home"
export HOME="$home" XDG_RUNTIME_DIR="$dest" QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME
help="$("$root/bin/hxtr720" --help)" || fail "installed --help"
for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
  grep -q -- "${option//-/\\\\-}" "$man" || fail "man page lacks $option"
  grep -q -- "${option//-/\\\\-}" "$man_uk" || fail "Ukrainian man page lacks $option"
done
"$root/bin/hxtr720" --virtual-keyboard --screenshot="$dest/shot.png" >"$dest/run.log" 2>&1 ||
  { cat "$dest/run.log" >&2; fail "installed program did not run"; }
[ -s "$dest/shot.png" ] || fail "no screenshot from the installed program"
[ -f "$home/.local/share/hxtr720/keymap.bin" ] || fail "no data in ~/.local/share/hxtr720"
stray="$(cd "$root/bin" && ls | grep -vx hxtr720)"
[ -z "$stray" ] || fail "written beside the installed program: $stray"
stray="$(cd "$root/libexec/hxtr720" && ls | grep -vx hxtr720-window)"
[ -z "$stray" ] || fail "written beside the installed window program: $stray"

[ "$failures" -eq 0 ] && echo "installed tree complete" && exit 0
exit 1
