#!/usr/bin/env bash
# End-to-end: the keyboard focus between desktop windows under a window
# manager (openbox). The check program's owner window opens a modal dialog:
# the dialog is the active window and Return closes it; the owner is active
# again and Return opens a message box, which is active; Return closes it and
# the owner is active once more; Return there closes the owner and opens a
# successor (as the start-up window hands over to the confirmation window),
# which is active (one more Return ends the program). Then the
# focus tests of the platform, which need a real X server: a focus request on
# a window that is not viewable never ends the program.
#
# Usage: scripts/test-focus-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool or openbox are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}

source scripts/e2e-common.sh
require_tools test-focus-e2e xvfb-run xdotool openbox
cmake --build "$build" --target focus_e2e platform_tests >/dev/null
exe="$build/platform/focus_e2e"
start_e2e test-focus-e2e "$build" "$exe" "$build/platform/platform_tests"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
exe=$1; tests=$2; work=$3
fail() { echo "test-focus-e2e: $*" >&2; exit 1; }
# Waits up to 3 s until the window manager's active window is named $1.
active_is() {
  local name=""
  for _ in $(seq 1 30); do
    name=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
    [ "$name" = "$1" ] && { echo "active: $name"; return 0; }
    sleep 0.1
  done
  fail "$2: the active window is \"$name\", not \"$1\""
}
desktop_program "$exe" "$work/focus.log"
wait_for_window_named 'Focus dialog' >/dev/null || fail "no dialog"
active_is 'Focus dialog' "a modal dialog that opened"
xdotool key Return
active_is 'Focus owner' "after the dialog closed"
xdotool key Return
wait_for_window_named 'Focus message' >/dev/null || fail "Return in the owner opened no message box"
active_is 'Focus message' "a message box that opened"
xdotool key Return
active_is 'Focus owner' "after the message box closed"
xdotool key Return
wait_for_window_named 'Focus successor' >/dev/null || fail "Return in the owner opened no successor"
active_is 'Focus successor' "a window that opened as the one before it closed"
xdotool key Return
for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
set +e
wait "$pid"
code=$?
set -e
[ "$code" = 0 ] || fail "the program ended with code $code (3: a Return never came); it said: $(tr '\n' ' ' <"$work/focus.log")"
"$tests" --gtest_filter='Focus*' --gtest_brief=1 >"$work/tests.log" 2>&1 || { cat "$work/tests.log" >&2; fail "focus tests"; }
grep -q SKIPPED "$work/tests.log" && { cat "$work/tests.log" >&2; fail "the focus tests did not run on the X server"; }
echo "test-focus-e2e: ok"
INNER

xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inner.sh" "$exe" "$build/platform/platform_tests" "$work"
