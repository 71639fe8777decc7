#!/usr/bin/env bash
# What a themed edition costs on a desktop (under Xvfb with openbox): the
# time from exec to the first drawn window (the start-up splash) and from
# the click on its Continue to the first present that shows the drawn
# board, counted from xdotool's start and from the press reaching the
# game; resident memory and threads 5 s after start; the share of a core
# used idle with a board dealt and the clock running (utime + stime over
# 10 s), and the same paused. Prints each run and the medians of the runs.
#
# Usage: scripts/measure-desktop.sh [runs] [build folder]   (default 5, build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build=${2:-${KORVANE_BUILD_DIR:-build}}
game="$build/run/Mahjong Oskelin"
source scripts/e2e-common.sh
require_tools measure-desktop xvfb-run xdotool openbox
start_e2e measure-desktop "$build" "$game"
program_folder "$build" "$game"

cat >"$work/one.sh" <<'ONE'
set -euo pipefail
source scripts/e2e-common.sh
run=$1; trace=$2
openbox >/dev/null 2>&1 &
sleep 0.5
hz=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
t0=$(date +%s%N)
KORVANE_PRESENT_TRACE=$trace "$run/Mahjong Oskelin" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
splash=$(wait_for_window_named "$splash_title")
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$splash")"
# Continue: 51 pixels in, 21 above the splash's bottom.
clicked=$(date +%s%N)
xdotool mousemove --window "$splash" 51 $((HEIGHT - 21)) click 1
win=$(wait_for_window_named 'Mahjongg OSKELIN.*')
sleep 4.5
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
threads=$(awk '/Threads/ {print $2}' "/proc/$pid/status")
a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
idle=$(awk -v d=$((b - a)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * d / hz / 10 }')
# The toolbar's Pause, at (227, 10) of the window's content.
xdotool mousemove --window "$win" 227 10 click 1
sleep 1
a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
paused=$(awk -v d=$((b - a)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * d / hz / 10 }')
shown=$(awk -v t0="$((t0 / 1000))" 'NR == 1 { printf "%d", ($1 - t0) / 1000 }' "$trace")
board=$(awk -v t0="$((clicked / 1000))" '$1 > t0 && /\[board\]/ { printf "%d", ($1 - t0) / 1000; exit }' "$trace")
# The same from the press reaching the game, without xdotool's own time.
pressed=$(awk -v t0="$((clicked / 1000))" '$1 > t0 && / \(press\)/ && !p { p = $1 }
  p && /\[board\]/ { printf "%d", ($1 - p) / 1000; exit }' "$trace")
echo "$rss $threads $idle $paused $shown $board $pressed"
ONE

row() { printf '%-6s %9s %8s %7s %9s %15s %16s %16s\n' "$@"; }
row run "RSS (kB)" threads "idle %" "paused %" "exec->splash ms" "click->board ms" "press->board ms"
results="$work/results.txt"
for i in $(seq 1 "$runs"); do
  line=$(xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/one.sh" "$run" "$work/trace-$i.txt")
  echo "$line" >>"$results"
  read -r rss threads idle paused shown board pressed <<<"$line"
  row "$i" "$rss" "$threads" "$idle" "$paused" "$shown" "$board" "$pressed"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row median \
  "$(cut -d' ' -f1 "$results" | median)" "$(cut -d' ' -f2 "$results" | median)" \
  "$(cut -d' ' -f3 "$results" | median)" "$(cut -d' ' -f4 "$results" | median)" \
  "$(cut -d' ' -f5 "$results" | median)" "$(cut -d' ' -f6 "$results" | median)" \
  "$(cut -d' ' -f7 "$results" | median)"
