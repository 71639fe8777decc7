#!/usr/bin/env bash
# End-to-end check of the windowing layer: under a virtual X server (with a
# window manager when openbox is installed) the check program opens its
# desktop window, a capture of that window must equal the headless
# composition of the same window, xdotool clicks its button, the program
# sees the click and saves its screen; that screenshot must equal the
# headless frame of the same scene. The click's small change (a label, a
# corner of a picture) must then reach the real window: a capture equals
# what the program says the window shows, also once the window has been
# unmapped and mapped again. Skips (exit 0) only when xvfb-run,
# xdotool or ImageMagick is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KORVANE_BUILD_DIR:-build}

source scripts/e2e-common.sh
require_tools test-platform-e2e xvfb-run xdotool import compare

cmake --build "$build" --target ui_e2e >/dev/null
exe="$build/platform/ui_e2e"
start_e2e test-platform-e2e "$build" "$exe"

"$exe" --headless "$work/headless.png" "$work/headless-window.png"

# Runs inside the X server: start the program, wait until it says where its
# button is, click there, and wait for the program to end.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -euo pipefail
exe=$1; work=$2
if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & sleep 0.5; fi
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$exe" --sdl "$work/sdl.png" "$work/ready.txt" "$work/after.png" &
pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/ready.txt" ] && break
  sleep 0.1
done
if [ ! -s "$work/ready.txt" ]; then
  echo "the check program never became ready" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
read -r x y <"$work/ready.txt"
win=$(xdotool search --sync --onlyvisible --name "Korvane UI check" | head -n 1)
xdotool mousemove --window "$win" 1 1
sleep 0.3
import -window "$win" "$work/sdl-window.png"
xdotool mousemove --window "$win" "$x" "$y"
sleep 0.2
xdotool click 1
for _ in $(seq 1 50); do
  [ -s "$work/after.png" ] && break
  sleep 0.1
done
sleep 0.2
[ -s "$work/after.png" ] && import -window "$win" "$work/sdl-after.png"
# Unmapped and mapped again, the window is drawn anew from what it shows.
xdotool windowunmap --sync "$win"
xdotool windowmap --sync "$win"
sleep 0.3
import -window "$win" "$work/sdl-exposed.png"
set +e
wait "$pid"
code=$?
set -e
echo "$code" >"$work/code.txt"
INSIDE

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inside.sh" "$exe" "$work"
code=$(cat "$work/code.txt")
if [ "$code" != 0 ]; then
  echo "FAIL: the check program ended with code $code (3: it saw no click)" >&2
  exit 1
fi
if ! cmp -s "$work/headless.png" "$work/sdl.png"; then
  echo "FAIL: the SDL screenshot differs from the headless frame" >&2
  compare -metric AE "$work/headless.png" "$work/sdl.png" null: 2>&1 | sed 's/^/differing pixels: /' >&2 || true
  exit 1
fi
differing=$(compare -metric AE "$work/headless-window.png" "$work/sdl-window.png" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  echo "FAIL: the real window differs from the headless composition of it ($differing pixels)" >&2
  exit 1
fi
differing=$(compare -metric AE "$work/after.png" "$work/sdl-after.png" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  echo "FAIL: after the click the real window differs from what the program shows ($differing pixels)" >&2
  exit 1
fi
differing=$(compare -metric AE "$work/after.png" "$work/sdl-exposed.png" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  echo "FAIL: mapped again, the real window differs from what the program shows ($differing pixels)" >&2
  exit 1
fi
echo "platform e2e: the real window equals its headless composition; click seen, screen equals the headless frame; the click's change reached the window and stays when it is drawn anew"
