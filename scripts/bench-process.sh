#!/usr/bin/env bash
# Whole-process figures of a built hxtr720 on the virtual keyboard, each against its goal:
# screenshot run beyond the start-up read's pauses, standalone --set's tail after its last report,
# idle wake-ups of the running program, its resident memory and how soon it ends when asked to
# quit. Usage: bench-process.sh PROGRAM
# (run under a display for the window's figures as on a desktop; offscreen otherwise).
set -euo pipefail
program="$1"
runs=5
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" # a private single-instance socket
mkdir -m 700 "$XDG_RUNTIME_DIR"
data="$work/data"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# The keyboard's mandated pauses of a screenshot run, in milliseconds: the full read (384,
# asking the game mode first included), switching the virtual keyboard's game mode off again as
# it found it and asking whether it kept that (25; it is off after the warm-up run), and the
# read asking the report rate and the lighting once more at its end, for the window (30).
read_pauses=$(( 384 + 25 + 30 ))

# --screenshot: everything but the keyboard's pauses is overhead. Goal 120 ms.
"$program" --virtual-keyboard --data-dir="$data" --screenshot="$work/warm.png" >/dev/null 2>&1
for _ in $(seq $runs); do
  start=$(now_ms)
  "$program" --virtual-keyboard --data-dir="$data" --screenshot="$work/shot.png" >/dev/null 2>&1
  echo $(( $(now_ms) - start - read_pauses ))
done | median >"$work/shot"
shot=$(cat "$work/shot")
echo "screenshot overhead beyond the keyboard's ${read_pauses} ms of pauses: ${shot} ms (goal 120 ms, ratio $(ratio "$shot" 120))"

# Standalone --set: from the last report in its trace to the process's end. Goal 40 ms.
for i in $(seq $runs); do
  start=$(now_ms)
  "$program" --virtual-keyboard --data-dir="$data" --hid-trace="$work/set.trace" \
    --set brightness=$(( 10 + i )) >/dev/null 2>&1
  total=$(( $(now_ms) - start ))
  last=$(tail -n 1 "$work/set.trace" | awk '{ print int($1) }')
  echo $(( total - last ))
done | median >"$work/set"
tail_ms=$(cat "$work/set")
echo "--set ends after its last report (start-up included): ${tail_ms} ms (goal 40 ms, ratio $(ratio "$tail_ms" 40))"

# The program with its window, idle after start-up: wake-ups of all its threads in 10 s
# (goal 0 beyond real events) and its resident memory (goal 38 MB).
"$program" --virtual-keyboard --data-dir="$data" >/dev/null 2>&1 &
pid=$!
sleep 3
switches() {
  cat /proc/"$pid"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches:/ { s += $2 } END { print s + 0 }'
}
before=$(switches)
sleep 10
wakeups=$(( $(switches) - before ))
rss_kb=$(awk '/^VmRSS:/ { print $2 }' /proc/"$pid"/status)
echo "idle wake-ups in 10 s, window shown: ${wakeups} (goal 0)"
rss_mb=$(awk -v k="$rss_kb" 'BEGIN { printf "%.1f", k / 1024 }')
echo "resident memory, window shown: ${rss_mb} MB (goal 38 MB, ratio $(ratio "$rss_mb" 38))"

# Quit, as Exit does it, to the process's end: asked with SIGTERM, timed until it is reaped.
quit_once() {
  local start=$EPOCHREALTIME
  kill "$1"
  wait "$1" 2>/dev/null || true
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d\n", (b - a) * 1000 }'
}
quit_once "$pid" >"$work/quit"
for _ in $(seq $(( runs - 1 ))); do
  "$program" --virtual-keyboard --data-dir="$data" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  quit_once "$pid" >>"$work/quit"
done
quit_ms=$(median <"$work/quit")
echo "quit to the process's end, window shown: ${quit_ms} ms (goal 30 ms, ratio $(ratio "$quit_ms" 30))"
