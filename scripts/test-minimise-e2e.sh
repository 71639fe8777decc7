#!/usr/bin/env bash
# End-to-end on a desktop: a themed edition under a window manager
# (openbox). Its windows offer no minimise button of their own, and its main
# window has no taskbar button to bring it back: when the window manager
# minimises the layout chooser anyway, the chooser and the board come back
# at once, so the player is never left with a running game that nothing
# shows.
#
# Usage: scripts/test-minimise-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool, xwininfo, openbox or ImageMagick are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
game="$build/run/Mahjong Oskelin"

source scripts/e2e-common.sh
require_tools test-minimise-e2e xvfb-run xdotool xwininfo openbox import
start_e2e test-minimise-e2e "$game" "$build"
program_folder "$build" "$game"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
run=$1; shots=$2; work=$3
openbox >/dev/null 2>&1 &
sleep 0.5
"$run/Mahjong Oskelin" >"$shots/minimise.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# Absolute place and size of a window's content (xdotool's geometry counts
# the frame twice).
content_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
splash=$(wait_for_window_named "$splash_title")
sleep 1
read -r x y w h <<<"$(content_of "$splash")"
read -r x y <<<"$(continue_point "$x $y $w $h 1")"
xdotool mousemove "$x" "$y"
sleep 0.3
xdotool click 1
main=$(wait_for_window_named 'Mahjongg OSKELIN.*')
sleep 1.5
read -r X Y WIDTH HEIGHT <<<"$(content_of "$main")"
# The toolbar's layouts label.
xdotool mousemove $(( X + 380 * WIDTH / 1018 )) $(( Y + 12 * HEIGHT / 743 ))
sleep 0.3
xdotool click 1
chooser=$(wait_for_window_named 'Choose a layout')
sleep 0.5
xdotool windowminimize "$chooser"
sleep 1.5
import -window root "$shots/minimise.png"
shown=no
xdotool search --onlyvisible --name '^Choose a layout$' >/dev/null 2>&1 && shown=yes
board=no
xdotool search --onlyvisible --name '^Mahjongg OSKELIN' >/dev/null 2>&1 && board=yes
echo "$shown $board" >"$work/after.txt"
INNER

xvfb-run -a -s "-screen 0 1024x768x24" bash ${E2E_TRACE:+-x} "$work/inner.sh" "$run" "$shots" "$work"

status=0
read -r shown board <"$work/after.txt"
echo "after the window manager minimised the chooser: chooser shown $shown, board shown $board"
if [ "$shown" != yes ] || [ "$board" != yes ]; then
  echo "test-minimise-e2e: a minimised window stayed hidden" >&2
  status=1
fi
echo "screenshot: $shots/minimise.png"
exit $status
