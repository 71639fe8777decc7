#!/usr/bin/env bash
# End-to-end on a desktop: each window offers the window manager only what
# its form has. Under openbox on a 1366 x 768 screen every window of a
# table (the main windows of a themed and the base edition, the start-up
# window, the layout chooser, the tile-set viewer, the about window and a
# message box) is read with xprop: its Motif functions and decorations, its
# type and owner, and what openbox then allows (no move on a window that
# cannot be moved, no resize or maximise anywhere). Openbox keeps a close on
# every framed window: on the chooser, which has no control box, it does
# nothing. The about window's frame is centred on the screen's work area.
#
# Usage: scripts/test-windows-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool, xprop, xwininfo or openbox are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}

source scripts/e2e-common.sh
require_tools test-windows-e2e xvfb-run xdotool xprop xwininfo openbox import
start_e2e test-windows-e2e "$build" "$build/run/KorvaneV2" "$build/run/Mahjong Oskelin"
program_folder "$build" "$build/run/KorvaneV2" "$build/run/Mahjong Oskelin"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
run=$1; shots=$2; work=$3
rows="$work/rows.txt"
: >"$rows"
fail() { echo "test-windows-e2e: $*" >&2; exit 1; }

# A visible window of the program that is none of the ids given and no
# drop-down menu that is closing.
new_window() {
  local pid=$1 id
  shift
  for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      case " $* " in *" $id "*) continue ;; esac
      xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU && continue
      echo "$id"
      return 0
    done
    sleep 0.1
  done
  return 1
}

# One row: form|functions,decorations|allowed actions|type|owner|frame top
record() {
  local form=$1 id=$2 motif actions type owner top
  sleep 0.5
  motif=$(xprop -id "$id" _MOTIF_WM_HINTS | sed 's/.*= //' | awk -F', ' '{print $2 "," $3}')
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //; s/_NET_WM_ACTION_//g; s/ //g')
  type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE | sed 's/.*_NET_WM_WINDOW_TYPE_//')
  owner=none
  xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id' && owner=yes
  top=$(( $(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}') - \
    $(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //' | awk -F', ' '{print $3}') ))
  echo "$form|$motif|$actions|$type|$owner|$top" >>"$rows"
}

# The program ends before the next one starts, so no window of the last
# run is taken for one of the next.
stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
start() {
  "$@" >>"$shots/windows.log" 2>&1 &
  pid=$!
}

openbox >/dev/null 2>&1 &
sleep 0.5

# The themed edition: its splash, its board, its layout chooser.
start "$run/Mahjong Oskelin"
splash=$(wait_for_window_named "$splash_title") || fail "no splash"
record "start-up window" "$splash"
read -r x y w h <<<"$(content_of "$splash")"
read -r x y <<<"$(continue_point "$x $y $w $h 1")"
sleep 0.5
xdotool mousemove "$x" "$y" click 1
main=$(wait_for_window_named 'Mahjongg OSKELIN.*') || fail "no themed main window"
record "main window, themed" "$main"
sleep 1
read -r x y w h <<<"$(content_of "$main")"
xdotool mousemove $(( x + 380 * w / 1018 )) $(( y + 12 * h / 743 )) click 1
chooser=$(wait_for_window_named 'Choose a layout') || fail "no chooser"
record "layout chooser" "$chooser"
import -window root "$shots/windows-chooser.png"
# Openbox still offers a close on it: the request does nothing there.
xdotool windowactivate --sync "$chooser" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
sleep 1
shown=no
xdotool search --onlyvisible --name '^Choose a layout$' >/dev/null 2>&1 && shown=yes
echo "$shown" >"$work/chooser-after-close.txt"
stop

# The base edition: its main window, and from its menus (by the keyboard)
# the tile-set viewer, the about window and a message box.
base() {
  start "$run/KorvaneV2"
  main=$(wait_for_window_named 'KorvaneFX v2\.1') || fail "no base main window"
  sleep 1.5
  xdotool windowactivate --sync "$main" 2>/dev/null || true
}
base
record "main window, base" "$main"
xdotool key F10 Right Right Right Right Down Return
record "tile-set viewer" "$(new_window "$pid" "$main")" || fail "no viewer"
stop

base
xdotool key F10 Left Down Return
about=$(new_window "$pid" "$main") || fail "no about window"
record "about window" "$about"
import -window root "$shots/windows-about.png"
stop

# A new design played at once has no tiles: the deal's message box.
base
xdotool key F10 Right Right Right Right Right Down Down Return
sleep 0.5
xdotool key F10 Left Left Down Down Return
box=$(new_window "$pid" "$main") || fail "no message box"
record "message box" "$box"
import -window root "$shots/windows-message.png"
stop
INNER

xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/inner.sh" "$run" "$shots" "$work"

# form | Motif functions,decorations | type | owner | moves
# Functions: move 0x4, close 0x20. Decorations: border 0x2, title 0x8,
# window menu 0x10.
expected=(
  "start-up window|0x4,0xa|NORMAL|none|yes"
  "main window, themed|0x20,0x0|NORMAL|none|no"
  "layout chooser|0x0,0xa|DIALOG|yes|no"
  "main window, base|0x20,0x1a|NORMAL|none|no"
  "tile-set viewer|0x0,0xa|DIALOG|yes|no"
  "about window|0x4,0xa|DIALOG|yes|yes"
  "message box|0x24,0x1a|DIALOG|yes|yes"
)
status=0
for row in "${expected[@]}"; do
  IFS='|' read -r form motif type owner moves <<<"$row"
  line=$(grep -F "$form|" "$work/rows.txt" || true)
  if [ -z "$line" ]; then
    echo "test-windows-e2e: $form was not seen" >&2
    status=1
    continue
  fi
  IFS='|' read -r _ seen actions seenType seenOwner top <<<"$line"
  echo "$form: Motif $seen, $seenType, owner $seenOwner, frame top $top; allowed $actions"
  seenMoves=no
  case ",$actions," in *,MOVE,*) seenMoves=yes ;; esac
  if [ "$seen" != "$motif" ] || [ "$seenType" != "$type" ] || [ "$seenOwner" != "$owner" ] ||
    [ "$seenMoves" != "$moves" ]; then
    echo "test-windows-e2e: $form should have Motif $motif, $type, owner $owner, moving $moves" >&2
    status=1
  fi
  case ",$actions," in *,RESIZE,* | *,MAXIMIZE_HORZ,* | *,MAXIMIZE_VERT,*)
    echo "test-windows-e2e: $form can be resized or maximised" >&2
    status=1
    ;;
  esac
  # The about window (432 x 337, a 20-pixel title bar and a 1-pixel frame)
  # centred on the 768 pixels of the work area.
  if [ "$form" = "about window" ] && [ "$top" != 205 ]; then
    echo "test-windows-e2e: the about window's frame top is $top, not 205" >&2
    status=1
  fi
done
after=$(cat "$work/chooser-after-close.txt")
echo "layout chooser after the window manager's close: shown $after"
if [ "$after" != yes ]; then
  echo "test-windows-e2e: a close request closed the layout chooser, which has no control box" >&2
  status=1
fi
echo "screenshots: $shots/windows-chooser.png $shots/windows-about.png $shots/windows-message.png"
exit $status
