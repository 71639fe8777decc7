#!/usr/bin/env bash
# End-to-end: the click on the splash's Continue button stays on the splash.
# In each of the nine themed editions, under openbox, the board that opens
# under the pointer has no tile selected: a second click on the tile under
# the button must select it (the tile darkens under the highlight), where a
# tile the first click had selected would lose its highlight. Every tile of
# the test's layout is free (pairs of tiles with a gap between pairs), so
# the tile under the button can be taken. Without a sound card each start
# prints nothing.
#
# Usage: scripts/test-continue-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool, xwininfo, openbox or ImageMagick are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
editions=(Oskelin Brannoc Dellwyn Kestovar Mirabek Ulvenor Tornabe Quendril Nimbrel)

source scripts/e2e-common.sh
require_tools test-continue-e2e xvfb-run xdotool xwininfo openbox import convert
executables=()
for e in "${editions[@]}"; do executables+=("$build/run/Mahjong $e"); done
start_e2e test-continue-e2e "$build" "${executables[@]}"
program_folder "$build" "${executables[@]}"

# A layout folder of its own: "Traditional" made of 140 free tiles, pairs
# side by side in columns 1+3, 6+8, ... 31+33 of the odd rows of layer 1.
rm "$run/Layouts"
mkdir "$run/Layouts"
cells=""
for row in $(seq 1 20); do
  for col in $(seq 1 34); do
    cell=0
    if (( row % 2 == 1 && row <= 19 )); then
      case $(( (col - 1) % 5 )) in 0 | 2) (( col <= 33 )) && cell=1 ;; esac
    fi
    cells+=$cell
  done
done
cells+=$(printf '0%.0s' $(seq 1 2720))
printf 'Korvane 2.1\r\nTraditional\r\n%s\r\n' "$cells" >"$run/Layouts/Traditional.lay"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
run=$1; shots=$2; work=$3; edition=$4
"$run/Mahjong $edition" >"$shots/continue-$edition.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null && wait $pid 2>/dev/null; true' EXIT
splash=$(wait_for_window_named "$splash_title") || { echo "$edition: no splash" >&2; exit 1; }
sleep 1
read -r x y w h <<<"$(content_of "$splash")"
read -r px py <<<"$(continue_point "$x $y $w $h 1")"
xdotool mousemove "$px" "$py"
sleep 0.3
xdotool click 1
main=$(wait_for_window_named 'Mahjongg .*') || { echo "$edition: the click did not open the board" >&2; exit 1; }
sleep 1
read -r X Y W H <<<"$(content_of "$main")"
# The bare board left of the first column takes the hover highlight away.
bare_x=$(( X + 8 )); bare_y=$(( Y + 300 ))
xdotool mousemove "$bare_x" "$bare_y"
sleep 0.5
import -window root "$shots/continue-$edition-after.png"
xdotool mousemove "$px" "$py" sleep 0.1 click 1 sleep 0.1 mousemove "$bare_x" "$bare_y"
sleep 0.5
import -window root "$shots/continue-$edition-clicked.png"
echo "$px $py" >"$work/point-$edition.txt"
INNER

status=0
for edition in "${editions[@]}"; do
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c 'openbox >/dev/null 2>&1 & sleep 0.5; bash "$@"' _ \
    "$work/inner.sh" "$run" "$shots" "$work" "$edition" || { status=1; continue; }
  read -r px py <"$work/point-$edition.txt"
  # Brightness of the face around the point, after Continue and after the
  # second click on it.
  box="24x24+$(( px - 12 ))+$(( py - 12 ))"
  after=$(convert "$shots/continue-$edition-after.png" -crop "$box" +repage -colorspace gray -format '%[fx:mean]' info:)
  clicked=$(convert "$shots/continue-$edition-clicked.png" -crop "$box" +repage -colorspace gray -format '%[fx:mean]' info:)
  verdict=$(awk -v a="$after" -v c="$clicked" 'BEGIN {
    if (c < a * 0.97) print "free";          # the second click selected it
    else if (c > a * 1.03) print "selected";  # it was selected before
    else print "unchanged" }')
  echo "$edition: face brightness after Continue $after, after a click on it $clicked: $verdict"
  case $verdict in
    selected)
      echo "test-continue-e2e: $edition: the Continue click selected the tile under the button" >&2
      status=1
      ;;
    unchanged)
      echo "test-continue-e2e: $edition: no free tile under the Continue button; the test's layout no longer meets it" >&2
      status=1
      ;;
  esac
  if [ -s "$shots/continue-$edition.log" ]; then
    echo "test-continue-e2e: $edition printed at its start:" >&2
    cat "$shots/continue-$edition.log" >&2
    status=1
  fi
done
echo "screenshots: $shots/continue-*.png"
exit $status
