#!/usr/bin/env bash
# Builds the tests whose code starts threads (device link, listener, connection, apply, factory
# reset, the virtual keyboard, the hidapi backend, the fault soak, the window's keyboard worker)
# and the program with ThreadSanitizer, runs the tests, then runs the program on the virtual
# keyboard with a command sent to it over the single-instance channel. Separate from scripts/test.sh: ThreadSanitizer cannot share a build with
# AddressSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

targets=(device_tests link_tests apply_tests sim_tests hidapi_backend_tests hidapi_unit_tests
         fault_soak_tests)
build="$root/build-tsan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHX_TSAN=ON -DHX_BUILD_TESTS=ON \
  >/dev/null
cmake --build "$build" --target "${targets[@]}" main_window_qt_tests hxtr720

# The soak drives the window's keyboard worker, whose hand-overs go through Qt's event loop:
# Qt's own are suppressed for every program, as they are for the window's.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan-qt.supp"
export QT_QPA_PLATFORM=offscreen
# ThreadSanitizer runs the soak several times slower; three runs of every pairing suffice
# to cross every thread with every fault.
export HX_SOAK_RUNS="${HX_SOAK_RUNS:-84}"
status=0
for t in "${targets[@]}"; do
  exe="$(find "$build/tests" -type f -name "$t" -perm -u+x | head -n1)"
  if "$exe" --gtest_brief=1 >"$build/$t.log" 2>&1; then
    echo "$t: clean ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$build/$t.log" | head -n1))"
  else
    echo "$t: FAILED, see $build/$t.log"
    status=1
  fi
done
# The window's conversations on the keyboard worker (commands, Save, the re-reads when the
# keyboard comes back) against the window's own thread; Qt's hand-overs suppressed as below.
qt_tests="$(find "$build/tests" -type f -name main_window_qt_tests -perm -u+x | head -n1)"
if QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="$TSAN_OPTIONS:suppressions=$root/scripts/tsan-qt.supp" \
   "$qt_tests" --gtest_brief=1 --gtest_filter='WindowCommandQtTest.*:KeyboardRereadsQtTest.*' \
   >"$build/main_window_qt_tests.log" 2>&1; then
  echo "main_window_qt_tests (the keyboard worker): clean"
else
  echo "main_window_qt_tests (the keyboard worker): FAILED, see $build/main_window_qt_tests.log"
  status=1
fi
# The program: its window (offscreen) with the start-up read, the listener and the socket's
# threads, a --set and a --show carried out by it for a second start, then the session's SIGTERM.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
prog="$build/hxtr720"
# Qt is not built with ThreadSanitizer: its own hand-overs between threads are suppressed, ours
# are not (scripts/tsan-qt.supp says which and why).
export TSAN_OPTIONS="$TSAN_OPTIONS:suppressions=$root/scripts/tsan-qt.supp"
"$prog" -platform offscreen --virtual-keyboard --data-dir="$work/data" >"$build/hxtr720.log" 2>&1 &
pid=$!
socket="$XDG_RUNTIME_DIR/hxtr720-57D1171D-1a34-0804-8A3A-65ABA2150010"
for _ in $(seq 600); do [[ -S "$socket" ]] && break; sleep 0.1; done
program_ok=1
if ! "$prog" --set brightness=21 >"$build/command.log" 2>&1 ||
   ! "$prog" --show >>"$build/command.log" 2>&1 ||
   ! grep -q "brightness: *21 " "$build/command.log"; then
  program_ok=0
fi
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || program_ok=0
if grep -q "ThreadSanitizer" "$build/hxtr720.log" "$build/command.log"; then
  program_ok=0
fi
if [[ $program_ok == 1 ]]; then
  echo "hxtr720 and a command against it: clean"
else
  echo "hxtr720 and a command against it: FAILED, see $build/hxtr720.log and $build/command.log"
  status=1
fi
exit $status
