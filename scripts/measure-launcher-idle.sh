#!/usr/bin/env bash
# Measures what the idle launcher costs: its CPU time (utime + stime) over
# 10 s under a virtual X display, as a share of one core, and its resident
# memory. Prints one line per run.
#
# Usage: scripts/measure-launcher-idle.sh [build folder] [runs]   (default: build, 3)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
runs=${2:-3}
launcher="$(cd "$build/run" && pwd)/Tessalune"
[ -x "$launcher" ] || { echo "measure-launcher-idle: $launcher is missing; build first" >&2; exit 1; }

cat >/tmp/measure-launcher-idle.$$ <<'INNER'
set -euo pipefail
"$1" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 2
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
awk -v b="$before" -v a="$after" -v hz="$hz" -v rss="$rss" \
  'BEGIN { printf "idle launcher: %.2f %% of a core over 10 s, %d MB resident\n", (a - b) / hz / 10 * 100, rss / 1024 }'
INNER
trap 'rm -f /tmp/measure-launcher-idle.$$' EXIT
for _ in $(seq 1 "$runs"); do
  xvfb-run -a -s "-screen 0 1024x768x24" bash /tmp/measure-launcher-idle.$$ "$launcher"
done
