#!/usr/bin/env bash
# End-to-end: starts the launcher "Tessalune" in a real window under a
# virtual X display, clicks its Oskelin button with xdotool and checks that
# "Mahjong Oskelin" starts as a process of its own with a window of its own,
# in the launcher's folder; then ends both and checks that nothing is left.
# Beside it lies "mahjong OSKELIN", a name that differs only in letter
# case: it must not start while the exact name is there, and must start in
# its place once the exact name is gone.
#
# Both run from a copy of the run folder, so the edition's settings land
# there and not in the build.
#
# Usage: scripts/test-launcher-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool or ImageMagick are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}

source scripts/e2e-common.sh
require_tools test-launcher-e2e xvfb-run xdotool import
start_e2e test-launcher-e2e "$build" "$build/run/Tessalune" "$build/run/Mahjong Oskelin"
shots=$(cd "$shots" && pwd)

# ---- the launcher's folder: assets linked, the two programs copied.
program_folder "$build" "$build/run/Tessalune" "$build/run/Mahjong Oskelin"
printf '#!/bin/sh\necho "$0" > stand-in-ran\n' >"$run/mahjong OSKELIN"
chmod 755 "$run/mahjong OSKELIN"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
run=$1; shots=$2
cd /
"$run/Tessalune" >"$shots/launcher.log" 2>&1 &
launcher=$!
edition=""
cleanup() {
  [ -n "$edition" ] && kill "$edition" 2>/dev/null || true
  kill "$launcher" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --pid "$launcher" >/dev/null 2>&1 && break
  sleep 0.1
done
window=$(xdotool search --onlyvisible --pid "$launcher" | head -n 1)
[ -n "$window" ] || { echo "test-launcher-e2e: the launcher shows no window" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "launcher window: ${WIDTH}x${HEIGHT} at $X,$Y"
sleep 0.5
import -window root "$shots/launcher.png"
# The Oskelin button: 165 x 65 at (408, 232) of the 640 x 397 window.
xdotool mousemove $(( X + (408 + 82) * WIDTH / 640 )) $(( Y + (232 + 32) * HEIGHT / 397 ))
sleep 0.3
xdotool click 1

# The edition: a process started from the copied executable, and a window
# of that process.
for _ in $(seq 1 100); do
  for proc in /proc/[0-9]*; do
    if [ "$(readlink "$proc/exe" 2>/dev/null)" = "$run/Mahjong Oskelin" ]; then edition=${proc#/proc/}; fi
  done
  [ -n "$edition" ] && break
  sleep 0.1
done
[ -n "$edition" ] || { echo "test-launcher-e2e: no edition process started" >&2; exit 1; }
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --pid "$edition" >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --pid "$edition" >/dev/null 2>&1 ||
  { echo "test-launcher-e2e: the edition shows no window" >&2; exit 1; }
sleep 1
import -window root "$shots/launcher-edition.png"
status=0
exe=$(readlink "/proc/$edition/exe")
folder=$(readlink "/proc/$edition/cwd")
echo "edition process $edition: $exe, working folder $folder"
[ "$exe" = "$run/Mahjong Oskelin" ] || { echo "test-launcher-e2e: the edition is $exe" >&2; status=1; }
[ "$folder" = "$run" ] || { echo "test-launcher-e2e: the edition runs in $folder" >&2; status=1; }
[ "$(ps -o sid= -p "$edition" | tr -d ' ')" != "$(ps -o sid= -p "$launcher" | tr -d ' ')" ] ||
  { echo "test-launcher-e2e: the edition shares the launcher's session" >&2; status=1; }
kill -0 "$launcher" || { echo "test-launcher-e2e: the launcher ended" >&2; status=1; }

# The edition ends: the launcher collects it, no zombie is left.
kill "$edition"
for _ in $(seq 1 50); do
  [ -e "/proc/$edition" ] || break
  sleep 0.1
done
if [ -e "/proc/$edition" ]; then
  echo "test-launcher-e2e: the ended edition is left as $(ps -o stat= -p "$edition")" >&2
  status=1
fi
edition=""
kill -0 "$launcher" || { echo "test-launcher-e2e: the launcher ended with the edition" >&2; status=1; }

# The name that matches only without letter case did not start; with the
# exact name gone, it does.
[ ! -e "$run/stand-in-ran" ] || { echo "test-launcher-e2e: \"mahjong OSKELIN\" started too" >&2; status=1; }
mv "$run/Mahjong Oskelin" "$run/Mahjong Oskelin.away"
xdotool click 1
for _ in $(seq 1 50); do
  [ -e "$run/stand-in-ran" ] && break
  sleep 0.1
done
if [ "$(cat "$run/stand-in-ran" 2>/dev/null)" != "$run/mahjong OSKELIN" ]; then
  echo "test-launcher-e2e: without the exact name, \"mahjong OSKELIN\" did not start" >&2
  status=1
fi
mv "$run/Mahjong Oskelin.away" "$run/Mahjong Oskelin"
exit $status
INNER

xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inner.sh" "$run" "$shots"
echo "test-launcher-e2e: passed; screenshots: $shots/launcher.png $shots/launcher-edition.png"
