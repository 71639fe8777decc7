#!/usr/bin/env bash
# Measures an install of a build: the size of the installed run folder and
# of its programs, and what the start of an edition costs before its first
# window: the dynamic loader's own time (LD_DEBUG=statistics) and the median
# wall time of a start that ends as soon as the video cannot be opened
# (exec, loading and linking, static set-up, the video's start).
#
# Usage: scripts/measure-install.sh [build folder] [starts]   (default: build, 200)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}
starts=${2:-200}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work" cmake --install "$build" --prefix /usr >/dev/null
lib="$work/usr/lib/korvane"
edition="$lib/Mahjong Oskelin"

echo "installed run folder: $(du -sb "$lib" | cut -f1) bytes"
programs=0
for f in "$lib"/*; do
  case "$f" in *.so) ;; *) [ -f "$f" ] && [ -x "$f" ] || continue ;; esac
  programs=$((programs + $(stat -c %s "$f")))
done
echo "programs and libraries in it: $programs bytes"

ulimit -c 0
# Each start ends in an abort (no video); bash's note of it is left out.
loader_statistics() {
  for _ in $(seq 1 50); do
    { SDL_VIDEODRIVER=none LD_DEBUG=statistics "$edition" 2>&1; } 2>/dev/null | tr -d '\t' || true
  done
}
loader_statistics >"$work/loader.txt"
cycles=$(sed -n 's/.*total startup time in dynamic loader: *\([0-9]*\).*/\1/p' "$work/loader.txt" | sort -n |
  awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
relocations=$(sed -n 's/.*number of relocations: *//p' "$work/loader.txt" | head -n 1)
echo "dynamic loader at start, median of 50: $cycles cycles, $relocations relocations"
timed_starts() {
  local t0 t1
  for _ in $(seq 1 "$starts"); do
    t0=$(date +%s%N)
    SDL_VIDEODRIVER=none "$edition" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  done
}
# bash's note of each abort goes to the loop's error output.
mapfile -t times < <(timed_starts 2>/dev/null)
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "start until the video is tried, median of $starts: $median us"
