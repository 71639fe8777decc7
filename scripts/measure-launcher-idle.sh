#!/usr/bin/env bash
# Measures what the idle launcher costs under a virtual X display: the
# on-CPU time of all its threads over 10 s from /proc/PID/task/*/schedstat
# (nanoseconds), as a share of one core, and its resident memory. Prints
# one line per run and the medians.
#
# With several build folders the runs are interleaved, one of each build a
# round; each build gets its own medians.
#
# Usage: scripts/measure-launcher-idle.sh [build folder...] [-n runs]   (default: build, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=5
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
    -n) runs=$2; shift 2 ;;
    *) builds+=("$1"); shift ;;
  esac
done
[ ${#builds[@]} -gt 0 ] || builds=("${KORVANE_BUILD_DIR:-build}")
launchers=()
for b in "${builds[@]}"; do
  launcher="$(cd "$b/run" && pwd)/Tessalune"
  [ -x "$launcher" ] || { echo "measure-launcher-idle: $launcher is missing; build first" >&2; exit 1; }
  launchers+=("$launcher")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/one.sh" <<'INNER'
set -euo pipefail
"$1" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 2
cpu() { cat /proc/"$pid"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
before=$(cpu)
sleep 10
after=$(cpu)
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
awk -v d=$((after - before)) -v rss="$rss" 'BEGIN { printf "%.3f %.1f\n", 100 * d / 1e9 / 10, rss / 1024 }'
INNER
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for i in $(seq 1 "$runs"); do
  for k in "${!builds[@]}"; do
    line=$(xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/one.sh" "${launchers[$k]}")
    echo "$line" >>"$work/results-$k.txt"
    read -r cpu rss <<<"$line"
    echo "run $i, ${builds[$k]}: idle launcher $cpu % of a core over 10 s, $rss MB resident"
  done
done
for k in "${!builds[@]}"; do
  results="$work/results-$k.txt"
  echo "median, ${builds[$k]}: idle launcher $(cut -d' ' -f1 "$results" | median) % of a core, $(cut -d' ' -f2 "$results" | median) MB resident"
done
