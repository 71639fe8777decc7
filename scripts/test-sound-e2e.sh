#!/usr/bin/env bash
# End-to-end: starts the base edition "KorvaneV2" in a real window under a
# virtual X display, with SDL's disk audio driver standing in for a sound
# card. With the default settings its music starts with the program, so
# after a few seconds the recorded output must hold sound.
#
# Usage: scripts/test-sound-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
game="$build/run/KorvaneV2"

source scripts/e2e-common.sh
require_tools test-sound-e2e xvfb-run
start_e2e test-sound-e2e "$build" "$game"
# A program folder of its own, so the settings it writes stay out of the build.
program_folder "$build" "$game"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
work=$1
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" "$work/run/KorvaneV2" >"$work/game.log" 2>&1 &
pid=$!
sleep 4
kill "$pid" 2>/dev/null || { echo "test-sound-e2e: the game ended early" >&2; cat "$work/game.log" >&2; exit 1; }
wait "$pid" 2>/dev/null || true
INNER
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/inner.sh" "$work"

[ -s "$work/out.raw" ] || { echo "test-sound-e2e: no sound output was recorded" >&2; exit 1; }
# 16-bit stereo at 44.1 kHz: count the samples that are clearly not silence.
loud=$(od -An -v -t d2 "$work/out.raw" | awk '{ for (i = 1; i <= NF; i++) if ($i > 300 || $i < -300) n++ } END { print n + 0 }')
seconds=$(( $(stat -c %s "$work/out.raw") / 176400 ))
echo "test-sound-e2e: ${seconds} s of output, ${loud} loud samples"
if [ "$loud" -lt 44100 ]; then
  echo "test-sound-e2e: the music at start was not heard" >&2
  exit 1
fi
echo "test-sound-e2e: passed"
