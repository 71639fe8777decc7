#!/usr/bin/env bash
# End-to-end: the start-up windows in real windows under a virtual X display.
# - A themed edition on a 1024-wide screen shows its splash; its Continue
#   button comes up by itself and a click on it opens the board.
# - The base edition goes on to its main window by itself.
# - On an 800 x 600 screen (the virtual display has no other mode) the
#   themed splash grows to tell that no 1024-pixel mode exists, and stays;
#   with "-NoVideoCheck" it goes on as on a wide screen.
#
# Usage: scripts/test-startup-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool or ImageMagick are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}

source scripts/e2e-common.sh
require_tools test-startup-e2e xvfb-run xdotool import convert
start_e2e test-startup-e2e "$build" "$build/run/Mahjong Oskelin" "$build/run/KorvaneV2"

# A program folder of the test's own, so no settings of an earlier run count.
program_folder "$build" "$build/run/Mahjong Oskelin" "$build/run/KorvaneV2"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source "$1"; run=$2; shots=$3; case=$4; shift 4
fail() { echo "test-startup-e2e ($case): $*" >&2; exit 1; }
rm -f "$run"/*.prm
"$@" >"$shots/startup-$case.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
case "$case" in
  themed | novideocheck)
    id=$(wait_for_window_named "$splash_title") || fail "no splash window"
    # The first capture that shows the splash, then one a second later.
    for _ in $(seq 1 50); do
      box=$(splash_box "$id" "$shots/startup-$case-window.png")
      read -r _ _ w _ _ <<<"$box"
      [ "$w" -lt 600 ] && break
      sleep 0.05
    done
    point=$(continue_point "$box")
    import -window root "$shots/startup-$case-early.png"
    early=$(continue_orange_share "$shots/startup-$case-early.png" "$point")
    sleep 1
    import -window root "$shots/startup-$case-splash.png"
    later=$(continue_orange_share "$shots/startup-$case-splash.png" "$point")
    echo "splash at $box; Continue at $point: Continue orange there at first sight $early, a second later $later"
    awk -v d="$later" 'BEGIN { exit !(d > 0.6) }' || fail "no Continue button on the splash"
    read -r x y <<<"$point"
    xdotool mousemove "$x" "$y"
    sleep 0.3
    xdotool click 1
    wait_for_window_named 'Mahjongg OSKELIN.*' >/dev/null || fail "the click did not open the board"
    sleep 1
    import -window root "$shots/startup-$case-board.png"
    ;;
  base)
    wait_for_window_named 'KorvaneFX v2\.1' >/dev/null || fail "the main window did not open by itself"
    sleep 1
    import -window root "$shots/startup-$case-board.png"
    ;;
  narrow)
    id=$(wait_for_window_named "$splash_title") || fail "no splash window"
    sleep 1.5
    import -window "$id" "$shots/startup-$case-window.png"
    # The no-mode label: dark red text on light red.
    reds=$(convert "$shots/startup-$case-window.png" -fill black +opaque '#FFC0C0' -fill white -opaque '#FFC0C0' \
      -format '%[fx:mean*w*h]' info:)
    echo "light red pixels of the no-mode label: $reds"
    awk -v n="$reds" 'BEGIN { exit !(n > 5000) }' || fail "the splash does not tell that no mode fits"
    if xdotool search --onlyvisible --name 'Mahjongg OSKELIN' >/dev/null 2>&1; then fail "the board opened"; fi
    kill -TERM $pid
    for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && fail "SIGTERM did not end the game"
    ;;
esac
echo "test-startup-e2e ($case): ok"
INNER

lib=$(realpath scripts/lib-splash.sh)
status=0
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inner.sh" "$lib" "$run" "$shots" themed "$run/Mahjong Oskelin" || status=1
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inner.sh" "$lib" "$run" "$shots" base "$run/KorvaneV2" || status=1
xvfb-run -a -s "-screen 0 800x600x24" bash "$work/inner.sh" "$lib" "$run" "$shots" narrow "$run/Mahjong Oskelin" || status=1
xvfb-run -a -s "-screen 0 800x600x24" bash "$work/inner.sh" "$lib" "$run" "$shots" novideocheck \
  "$run/Mahjong Oskelin" -NoVideoCheck || status=1
echo "screenshots: $shots/startup-*.png"
exit $status
