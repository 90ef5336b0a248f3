#!/usr/bin/env bash
# Builds the tests whose code starts threads (device link, listener, connection, apply, factory
# reset, the virtual keyboard, the hidapi backend, the fault soak) with ThreadSanitizer and
# runs them. Separate from scripts/test.sh: ThreadSanitizer cannot share a build with
# AddressSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

targets=(device_tests link_tests apply_tests sim_tests hidapi_backend_tests hidapi_unit_tests
         fault_soak_tests)
build="$root/build-tsan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHX_TSAN=ON -DHX_BUILD_TESTS=ON \
  >/dev/null
cmake --build "$build" --target "${targets[@]}"

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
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
exit $status
