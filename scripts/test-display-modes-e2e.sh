#!/usr/bin/env bash
# End-to-end: the display-mode switch on a real X server whose modes do
# switch, Xorg with the dummy video driver (an 800 x 600 desktop that also
# offers 1024 x 768 at 60 to 85 Hz), under openbox; xrandr reads the mode.
# The base edition:
# - lists its 1024 x 768 modes; Change switches the monitor (1024 x 768);
#   the confirmation window has the keyboard focus; Keep opens the main
#   window, still at 1024 x 768; the hall of fame opens with the focus,
#   Return closes it, the main window has the focus again and the mode
#   stays; the main window's Exit brings back 800 x 600;
# - Return in the confirmation window reverts to 800 x 600 and the start-up
#   window comes back with the focus;
# - SIGTERM, SIGINT, SIGHUP and a crash (SIGSEGV) while switched bring back
#   800 x 600;
# - with the mode kept as the automatic one, the next start switches without
#   the list and opens the main window at 1024 x 768.
#
# Usage: scripts/test-display-modes-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when Xorg, its dummy driver, xrandr, xdotool, openbox or
# ImageMagick are missing, and when not run as root: Xorg takes a
# configuration file outside /etc/X11 only from root.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
game="$build/run/KorvaneV2"

source scripts/e2e-common.sh
require_tools test-display-modes-e2e Xorg xrandr xdotool xwininfo openbox import convert
if [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  echo "test-display-modes-e2e: the Xorg dummy driver is not installed; skipped"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "test-display-modes-e2e: Xorg reads a configuration of a temporary folder only when run by root; skipped"
  exit 0
fi
start_e2e test-display-modes-e2e "$build" "$game"
# The crash case leaves no core file behind.
ulimit -c 0
program_folder "$build" "$game"

cat >"$work/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 16384
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 28.0-80.0
  VertRefresh 48.0-90.0
  Modeline "800x600_60" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
  Modeline "1024x768_60" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "1024x768_75" 78.75 1024 1040 1136 1312 768 769 772 800 +hsync +vsync
  Modeline "1024x768_85" 94.50 1024 1072 1168 1376 768 769 772 808 +hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "800x600_60" "1024x768_60" "1024x768_75" "1024x768_85"
  EndSubSection
EndSection
CONF
mkdir -p "$work/xorg.conf.d"

# A display number no other server holds; a server that loses a race for it
# gives way to the next one.
xorg=""
for n in $(seq 20 90); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xorg ":$n" -config "$work/xorg.conf" -configdir "$work/xorg.conf.d" -logfile "$work/Xorg.log" \
    -noreset -nolisten tcp >"$work/xorg.out" 2>&1 &
  xorg=$!
  for _ in $(seq 1 50); do
    xrandr -d ":$n" >/dev/null 2>&1 && break
    kill -0 "$xorg" 2>/dev/null || break
    sleep 0.1
  done
  if xrandr -d ":$n" >/dev/null 2>&1; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xorg" 2>/dev/null || true
  xorg=""
done
if [ -z "$xorg" ]; then
  cat "$work/xorg.out" "$work/Xorg.log" >&2 2>/dev/null || true
  echo "test-display-modes-e2e: Xorg with the dummy driver did not start" >&2
  exit 1
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $pid $wm $xorg 2>/dev/null || true; rm -rf "$work"' EXIT
pid=""
sleep 0.5

status=0
fail() {
  echo "test-display-modes-e2e ($case): $*" >&2
  status=1
}
screen_size() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
# Waits up to 5 s for the screen to be $1.
screen_becomes() {
  for _ in $(seq 1 50); do
    [ "$(screen_size)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
active_name() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
# Waits up to 3 s for the active window to be named $1.
becomes_active() {
  for _ in $(seq 1 30); do
    [ "$(active_name)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# Clicks at x y of a window's content.
click_in() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.3
  xdotool click 1
}
# Waits up to 10 s for the game to end.
ended() {
  for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" 2>/dev/null || true
      return 0
    fi
    sleep 0.1
  done
  return 1
}
# SIGINT with its default action, as in a terminal (a job started in the
# background of a script ignores it).
start_game() {
  env --default-signal=INT "$run/KorvaneV2" >"$shots/display-$case.log" 2>&1 &
  pid=$!
}
startup_title='KorvaneFX v2\.1 Start Up Video-Config'
# The start-up window's buttons and the confirmation window's (content pixels).
change_at="82 328"
exit_at="218 328"
keep_at="92 80"

# Up to the confirmation window: the list shows, Change switches, the
# confirmation window has the keyboard focus.
switch_from_list() {
  local startup
  startup=$(wait_for_window_named "$startup_title") || { fail "no start-up window"; return 1; }
  sleep 1
  import -window "$startup" "$shots/display-$case-list.png"
  # The selected line of the list, in the selection's dark blue.
  local selected
  selected=$(convert "$shots/display-$case-list.png" -fill white +opaque '#0A246A' -fill black -opaque '#0A246A' \
    -negate -format '%[fx:mean*w*h]' info:)
  [ "${selected%.*}" -gt 500 ] || { fail "no mode list (selection pixels: $selected)"; return 1; }
  # shellcheck disable=SC2086
  click_in "$startup" $change_at
  screen_becomes 1024x768 || { fail "Change did not switch the screen (it is $(screen_size))"; return 1; }
  wait_for_window_named 'KorvaneFX Video' >/dev/null || { fail "no confirmation window"; return 1; }
  becomes_active 'KorvaneFX Video' || { fail "the confirmation window has no focus ($(active_name))"; return 1; }
  import -window root "$shots/display-$case-confirm.png"
  echo "$case: the list shows, Change switched to $(screen_size), the confirmation window has the focus"
}

# Clicks the main window at x y of its content as shown unscaled on this
# screen (1020 x 746), whatever the scale.
click_main() {
  local w h
  read -r w h < <(xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  click_in "$1" $(( w * $2 / 1020 )) $(( h * $3 / 746 ))
}
# The toolbar's Exit.
exit_main() { click_main "$1" 698 31; }

case=keep
rm -f "$run"/*.prm
start_game
if switch_from_list; then
  confirm=$(wait_for_window_named 'KorvaneFX Video')
  # shellcheck disable=SC2086
  click_in "$confirm" $keep_at
  if main=$(wait_for_window_named 'KorvaneFX v2\.1'); then
    sleep 1.5
    import -window root "$shots/display-$case-main.png"
    size=$(screen_size)
    [ "$size" = 1024x768 ] || fail "the main window opened at $size"
    # A dialog comes and goes (its OK is the default button): the mode stays.
    click_main "$main" 593 31  # the toolbar's Records
    if wait_for_window_named 'Hall of Fame' >/dev/null; then
      becomes_active 'Hall of Fame' || fail "the hall of fame has no focus ($(active_name))"
      xdotool key Return
      sleep 1
      xdotool search --onlyvisible --name '^Hall of Fame$' >/dev/null 2>&1 && fail "Return did not close the hall of fame"
      [ "$(screen_size)" = 1024x768 ] || fail "the mode did not last through a dialog ($(screen_size))"
      becomes_active 'KorvaneFX v2.1' || fail "the main window did not get the focus back ($(active_name))"
    else
      fail "Records opened no hall of fame"
    fi
    exit_main "$main"
    ended || fail "Exit did not end the game"
    [ "$(screen_size)" = 800x600 ] || fail "Exit left the screen at $(screen_size)"
    echo "$case: Keep opened the main window at $size, which lasted through the hall of fame; Exit brought back $(screen_size)"
  else
    fail "Keep opened no main window"
  fi
fi
kill "$pid" 2>/dev/null || true

case=automatic
start_game
if main=$(wait_for_window_named 'KorvaneFX v2\.1'); then
  sleep 1
  size=$(screen_size)
  [ "$size" = 1024x768 ] || fail "the automatic start left the screen at $size"
  exit_main "$main"
  ended || fail "Exit did not end the game"
  [ "$(screen_size)" = 800x600 ] || fail "Exit left the screen at $(screen_size)"
  echo "$case: the stored mode switched to $size without the list; Exit brought back $(screen_size)"
else
  fail "the stored mode opened no main window by itself"
fi
kill "$pid" 2>/dev/null || true

case=revert
rm -f "$run"/*.prm
start_game
if switch_from_list; then
  xdotool key Return
  screen_becomes 800x600 || fail "Return did not revert (the screen is $(screen_size))"
  if startup=$(wait_for_window_named "$startup_title"); then
    becomes_active 'KorvaneFX v2.1 Start Up Video-Config' || fail "the start-up window came back without the focus"
    echo "$case: Return brought back $(screen_size) and the start-up window, which has the focus"
    sleep 1
    # shellcheck disable=SC2086
    click_in "$startup" $exit_at
    ended || fail "the start-up window's Exit did not end the game"
  else
    fail "the start-up window did not come back"
  fi
fi
kill "$pid" 2>/dev/null || true

# Ended from outside while switched: SIGTERM, SIGINT and SIGHUP as the
# desktop would send them, SIGSEGV as a crash.
for signal in TERM INT HUP SEGV; do
  case=sig${signal,,}
  rm -f "$run"/*.prm
  start_game
  if switch_from_list; then
    kill -"$signal" "$pid"
    ended || fail "SIG$signal did not end the game"
    screen_becomes 800x600 || fail "SIG$signal left the screen at $(screen_size)"
    echo "$case: SIG$signal while switched brought back $(screen_size)"
  fi
  kill "$pid" 2>/dev/null || true
done

echo "screenshots: $shots/display-*.png"
[ $status -eq 0 ] && echo "test-display-modes-e2e: ok"
exit $status
