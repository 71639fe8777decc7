#!/usr/bin/env bash
# End-to-end: the base edition "KorvaneV2" in a real window under a virtual
# X display with openbox. The player begins a new design, draws four tiles
# with the mouse and saves it with "Save as..." under a name one character
# longer than the file system takes (with ".lay"): the save dialog refuses
# it with a message box and writes nothing. One character less is the
# longest name the folder takes: the layout is written under it, whole, and
# no temporary is left beside it.
#
# Usage: scripts/test-designer-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool, xwininfo, ImageMagick or openbox are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
game="$build/run/KorvaneV2"

source scripts/e2e-common.sh
require_tools test-designer-e2e xvfb-run xdotool xwininfo import openbox
start_e2e test-designer-e2e "$build" "$game"
program_folder "$build" "$game"
# The layouts are the test's own: the design is saved among them.
rm "$run/Layouts"
cp -r "$build/run/Layouts" "$run/Layouts"

longest=$(getconf NAME_MAX "$run/Layouts")
# With ".lay" one character too many, then exactly as many as the folder takes.
too_long=$(printf 'a%.0s' $(seq 1 $((longest - 3))))
fits=${too_long:1}

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
work=$1; shots=$2; run=$3; name=$4
desktop_program "$run/KorvaneV2" "$shots/designer.log"
main=$(wait_for_window_named 'KorvaneFX v[0-9.]*')
sleep 1.5
read -r X Y _ _ <<<"$(content_of "$main")"
# Content pixels of the game's window on the X display.
click_at() {
  xdotool mousemove $((X + $1)) $((Y + $2))
  sleep 0.3
  xdotool click 1
  sleep 0.4
}
dialogs() { xdotool search --onlyvisible --name '^Save the layout as$' 2>/dev/null | wc -l; }
click_at 262 9    # Design
click_at 326 53   # Create a new layout
# Four tiles side by side in row 5: columns 5, 7, 9 and 11 of the board,
# which lies below the menu bar and the toolbar.
for column in 5 7 9 11; do
  xdotool mousemove $((X + column * 27 + 2)) $((Y + 46 + 5 * 34))
  sleep 0.3
  xdotool click 1
  sleep 0.2
done
import -window root "$shots/designer-drawn.png"
click_at 21 9     # the designer's Exit menu
click_at 60 53    # Save as...
[ "$(dialogs)" = 1 ] || { echo "no save dialog" >&2; exit 1; }
xdotool type --delay 2 "a$name"
xdotool key Return
sleep 0.8
echo "$(dialogs)" >"$work/refused.txt"
import -window root "$shots/designer-too-long.png"
ls "$run/Layouts" >"$work/after-refusal.txt"
xdotool key Return     # OK on the message box
sleep 0.5
xdotool key BackSpace  # one character less
xdotool key Return
sleep 1.5
echo "$(dialogs)" >"$work/saved.txt"
import -window root "$shots/designer-saved.png"
INNER

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inner.sh" "$work" "$shots" "$run" "$fits"

status=0
fail() {
  echo "test-designer-e2e: $*" >&2
  status=1
}
[ "$(cat "$work/refused.txt")" = 2 ] || fail "the name of $((longest - 3 + 4)) characters was not refused with a message box"
if grep -q "^a$fits" "$work/after-refusal.txt"; then fail "the refused name was written"; fi
[ "$(cat "$work/saved.txt")" = 0 ] || fail "the save dialog is still open after the name that fits"
saved="$run/Layouts/$fits.lay"
if [ ! -f "$saved" ]; then
  fail "no layout under the longest name (${#fits} characters and \".lay\")"
elif [ "$(head -c 11 "$saved")" != "Korvane 2.1" ] || [ "$(sed -n 3p "$saved" | tr -cd 1 | wc -c)" != 4 ]; then
  fail "the layout under the longest name is not the four-tile design"
fi
if ls -A "$run/Layouts" | grep -q '^\.'; then fail "a temporary was left in Layouts"; fi
echo "screenshots: $shots/designer-drawn.png $shots/designer-too-long.png $shots/designer-saved.png"
[ $status = 0 ] && echo "designer e2e: a name too long for the folder is refused before writing; the longest one is saved whole"
exit $status
