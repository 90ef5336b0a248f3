#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts marked in src/ (HX_TR, HX_TR16): new texts
# come in unfinished, texts the code no longer has go. Translate the unfinished ones (Qt
# Linguist, or by hand) and commit the .ts files with the code.
#   scripts/update-translations.sh           update the files in place
#   scripts/update-translations.sh --check   change nothing; fail when a marked text is missing
#                                            from a file, a file holds one the code lacks, or a
#                                            translation is unfinished (the tests run this)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
LUPDATE=${LUPDATE:-}
if [ -z "$LUPDATE" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
    [ -x "$candidate" ] && LUPDATE=$candidate && break
  done
fi
[ -n "$LUPDATE" ] || { echo "lupdate (Qt 6) not found: run scripts/deps.sh" >&2; exit 1; }

check=false
[ "${1:-}" = "--check" ] && check=true
work=$root/translations
if $check; then
  work=$(mktemp -d)
  cp "$root"/translations/*.ts "$work"/
fi

# lupdate reads the marks as QT_TRANSLATE_NOOP in the one context the program translates in,
# from a copy of the sources, so the marks stay short and where a text is declared plays no part.
marked=$(mktemp -d)
cleanup() {
  rm -rf "$marked"
  if $check; then rm -rf "$work"; fi
}
trap cleanup EXIT
cp -r "$root/src" "$marked/src"
find "$marked/src" -name '*.h' -o -name '*.cpp' | xargs sed -i -E \
  -e 's/\bHX_TR(16)?\(/QT_TRANSLATE_NOOP("hx", /g' -e 's/\bHX_TR_NOTE\(/QT_TRANSLATE_NOOP3("hx", /g'

status=0
for ts in "$work"/*.ts; do
  language=$(basename "$ts" .ts)
  language=${language#hxtr720_}
  "$LUPDATE" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h \
    -source-language uk -target-language "$language" "$marked/src" -ts "$ts"
  if $check; then
    name=$(basename "$ts")
    if ! diff -u "$root/translations/$name" "$ts" >&2; then
      echo "translations/$name lacks texts the code has, or holds texts it lost:" \
        "run scripts/update-translations.sh and translate what it adds" >&2
      status=1
    fi
    if grep -q 'type="unfinished"' "$ts"; then
      echo "translations/$name: unfinished translations:" >&2
      grep -B2 'type="unfinished"' "$ts" | grep '<source>' >&2
      status=1
    fi
    contexts=$(grep -c '<name>' "$ts" || true)
    if [ "$contexts" != 1 ] || ! grep -q '<name>hx</name>' "$ts"; then
      echo "translations/$name: every text belongs to the context hx" >&2
      status=1
    fi
  fi
done
exit $status
