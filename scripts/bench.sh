#!/usr/bin/env bash
# Builds the benchmarks optimised in build-bench/ and runs each; arguments go to every program
# (for example --benchmark_filter=Main). Each row's counters name its figure and its ratio to
# the goal or to the keyboard's mandated pauses; the whole-process rows follow (run under a
# virtual X server when xvfb-run is there, as on a desktop).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHX_BUILD_TESTS=OFF \
  -DHX_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
for program in "$build"/bench/*_bench; do
  echo "== $(basename "$program")"
  "$program" "$@"
done

echo "== whole process"
if command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' \
    "$root/scripts/bench-process.sh" "$build/hxtr720"
else
  "$root/scripts/bench-process.sh" "$build/hxtr720"
fi
