#!/usr/bin/env bash
# End-to-end on a desktop: the base edition under a window manager (openbox)
# on a 1366 x 768 laptop screen. Its window is a native one: the whole
# window, decoration included, and so its status line lie inside the
# screen; no band of a painted desktop shows; the window manager's close
# ends the game through its exit. Then a themed edition, whose windows offer
# no minimise button and whose board has no taskbar button to bring it back:
# when the window manager minimises its layout chooser anyway, the chooser
# and the board come back at once.
#
# Usage: scripts/test-desktop-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool, xprop, xwininfo, openbox or ImageMagick are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
game="$build/run/KorvaneV2"

source scripts/e2e-common.sh
require_tools test-desktop-e2e xvfb-run xdotool xprop xwininfo openbox import convert
start_e2e test-desktop-e2e "$build" "$game" "$build/run/Mahjong Oskelin"
program_folder "$build" "$game" "$build/run/Mahjong Oskelin"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
run=$1; shots=$2; work=$3
desktop_program "$run/KorvaneV2" "$shots/desktop.log"
# After the start-up splash, the main window opens by itself.
win=$(wait_for_window_named 'KorvaneFX v2\.1')
sleep 1.5
read -r X Y WIDTH HEIGHT <<<"$(content_of "$win")"
# left, right, top, bottom
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
echo "$X $Y $WIDTH $HEIGHT $extents" >"$work/geometry.txt"
import -window root "$shots/desktop.png"
xdotool windowactivate --sync "$win"
xdotool key --clearmodifiers alt+F4
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then echo running >"$work/after-close.txt"; else echo ended >"$work/after-close.txt"; fi
kill "$pid" 2>/dev/null || true

desktop_program "$run/Mahjong Oskelin" "$shots/minimise.log"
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

xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/inner.sh" "$run" "$shots" "$work"

status=0
read -r x y w h left right top bottom <"$work/geometry.txt"
echo "window content at $x,$y, $w x $h; decoration left $left right $right top $top bottom $bottom"
if (( x - left < 0 || y - top < 0 || x + w + right > 1366 || y + h + bottom > 768 )); then
  echo "test-desktop-e2e: the window does not fit the 1366 x 768 screen" >&2
  status=1
fi
# The status line is the bottom row of the content: drawn, not the black
# of the bare screen.
mean=$(convert "$shots/desktop.png" -crop "${w}x12+${x}+$(( y + h - 14 ))" +repage -colorspace gray -format '%[fx:mean]' info:)
echo "status line brightness $mean"
if ! awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }'; then
  echo "test-desktop-e2e: no status line at the bottom of the window" >&2
  status=1
fi
# No painted desktop: the layer's desktop blue appears nowhere.
blue=$(convert "$shots/desktop.png" -fill white +opaque 'rgb(58,110,165)' -fill black -opaque 'rgb(58,110,165)' \
  -negate -format '%[fx:mean*w*h]' info:)
echo "pixels of the painted desktop's blue: $blue"
if ! awk -v b="$blue" 'BEGIN { exit !(b < 1) }'; then
  echo "test-desktop-e2e: the screenshot shows a painted desktop" >&2
  status=1
fi
after=$(cat "$work/after-close.txt")
echo "after the window manager's close: $after"
if [ "$after" != ended ]; then
  echo "test-desktop-e2e: the window manager's close did not end the game" >&2
  status=1
fi
read -r shown board <"$work/after.txt"
echo "after the window manager minimised the chooser: chooser shown $shown, board shown $board"
if [ "$shown" != yes ] || [ "$board" != yes ]; then
  echo "test-desktop-e2e: a minimised window stayed hidden" >&2
  status=1
fi
echo "screenshots: $shots/desktop.png $shots/minimise.png"
exit $status
