#!/usr/bin/env bash
# End-to-end: starts "Mahjong Oskelin" in a real window under a virtual X
# display, goes on from its start-up splash, clicks two matching free tiles with xdotool and checks on a
# screenshot that they are gone.
#
# The game runs from a copy of the run folder whose Traditional layout is
# made for the test: two stacks of two tiles, each upper tile resting on a
# quarter of the one below. Only the two upper tiles are free, so the deal
# gives them one code: a known matching pair, without looking into the game.
# The background is one flat colour, so a bare board is easy to recognise.
#
# Usage: scripts/test-game-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool or ImageMagick are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
game="$build/run/Mahjong Oskelin"

source scripts/e2e-common.sh
require_tools test-game-e2e xvfb-run xdotool import convert
start_e2e test-game-e2e "$build" "$game"

# ---- the program folder
run="$work/run"
mkdir -p "$run/Layouts" "$run/BackGrounds"
for entry in "$build"/run/*; do
  name=$(basename "$entry")
  case "$name" in
    Layouts | BackGrounds | *.prm | *.ini) continue ;;
  esac
  # The other editions' executables stay out; the game is copied below.
  if [ -f "$entry" ] && [ -x "$entry" ]; then continue; fi
  ln -s "$(realpath "$entry")" "$run/$name"
done
cp "$game" "$run/"
back_colour='#204060'
convert -size 933x677 "xc:$back_colour" -quality 100 "$run/BackGrounds/Classic.jpg"

# Cells (column, row, layer) of the layout; a layout line holds layer 1 to 5,
# row 1 to 20, column 1 to 34.
cells=("3 3 1" "4 4 2" "20 3 1" "21 4 2")
line=$(printf '0%.0s' $(seq 1 3400))
for cell in "${cells[@]}"; do
  read -r c r l <<<"$cell"
  i=$(( (l - 1) * 680 + (r - 1) * 34 + c - 1 ))
  line="${line:0:i}1${line:i+1}"
done
printf 'Korvane 2.1\r\nTraditional\r\n%s\r\n' "$line" >"$run/Layouts/Traditional.lay"

# ---- board geometry
# The themed main window (1018 x 743, borderless) is a desktop window of
# its own; the board picture lies at (0, 26) of its content.
content_w=1018
content_h=743
board_x=0
board_y=26
face_x() { echo $(( $3 * 10 + $1 * 27 - 10 )); }
face_y() { echo $(( $2 * 34 - $3 * 10 - 10 )); }
# The part of each upper tile's face that the tile below does not share:
# right of the lower face (36 pixels wide), the face's full height.
upper_region() {  # column row layer -> "x y width height" on the screen
  local x y
  x=$(face_x "$@"); y=$(face_y "$@")
  echo "$(( board_x + x + 22 )) $(( board_y + y + 4 )) 28 60"
}

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
work=$1; shots=$2; shift 2
regions=("$1" "$2"); bare=$3
source "$work/lib-splash.sh"
"$work/run/Mahjong Oskelin" >"$shots/game.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# The start-up splash first: its Continue button opens the board.
splash=$(wait_for_window_named "$splash_title")
sleep 1
read -r x y <<<"$(continue_point "$(splash_box "$splash" "$shots/splash.png")")"
xdotool mousemove "$x" "$y"
sleep 0.3
xdotool click 1
main=$(wait_for_window_named 'Mahjongg OSKELIN.*')
# Maps content pixels of the game's window to the X display (the window may
# be placed or scaled).
eval "$(xdotool getwindowgeometry --shell "$main")"
to_x() { echo $(( X + $1 * WIDTH / 1018 )); }
to_y() { echo $(( Y + $1 * HEIGHT / 743 )); }
click_centre() {
  read -r x y w h <<<"$1"
  xdotool mousemove "$(to_x $(( x + w / 2 )))" "$(to_y $(( y + h / 2 )))"
  sleep 0.3
  xdotool click 1
  sleep 0.3
}
sleep 1.5
read -r bx by <<<"$bare"
xdotool mousemove "$(to_x "$bx")" "$(to_y "$by")"
sleep 0.5
import -window root "$shots/before.png"
click_centre "${regions[0]}"
click_centre "${regions[1]}"
# Away from the tiles, so no hover mark lies where they were.
xdotool mousemove "$(to_x "$bx")" "$(to_y "$by")"
sleep 0.3
xdotool mousemove "$(to_x $(( bx + 5 )))" "$(to_y "$by")"
sleep 0.7
import -window root "$shots/after.png"
echo "$X $Y $WIDTH $HEIGHT" >"$shots/window.txt"
INNER

cp scripts/lib-splash.sh "$work/"
r1=$(upper_region 4 4 2)
r2=$(upper_region 21 4 2)
bare="$(( board_x + 800 )) $(( board_y + 600 ))"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inner.sh" "$work" "$shots" "$r1" "$r2" "$bare"

# ---- the check: each region of the upper tiles shows a tile before and the
# bare background after.
read -r wx wy ww wh <"$shots/window.txt"
mean_distance() {  # shot region -> mean colour distance to the background, 0..1
  local shot=$1 x y w h
  read -r x y w h <<<"$2"
  x=$(( wx + x * ww / content_w )); y=$(( wy + y * wh / content_h ))
  w=$(( w * ww / content_w )); h=$(( h * wh / content_h ))
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage \
    \( +clone -fill "$back_colour" -colorize 100 \) -compose difference -composite \
    -colorspace gray -format '%[fx:mean]' info:
}
status=0
for region in "$r1" "$r2"; do
  before=$(mean_distance "$shots/before.png" "$region")
  after=$(mean_distance "$shots/after.png" "$region")
  echo "tile region $region: distance to the background before $before, after $after"
  if ! awk -v b="$before" -v a="$after" 'BEGIN { exit !(b > 0.15 && a < 0.02) }'; then
    echo "test-game-e2e: the tiles at $region are not gone" >&2
    status=1
  fi
done
echo "screenshots: $shots/before.png $shots/after.png"
exit $status
