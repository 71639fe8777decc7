#!/usr/bin/env bash
# What a themed edition costs on a desktop (under Xvfb 1366 x 768 with
# openbox): the time from exec to the first drawn window (the start-up
# splash) and from the click on its Continue to the first present that
# shows the drawn board, counted from xdotool's start and from the press
# reaching the game; resident memory and threads 5 s after the board; the
# share of a core used idle with a board dealt and the clock running, and
# the same paused, for a themed edition and for the base edition (a game
# started from its toolbar's New). CPU is the on-CPU time of all the program's threads
# from /proc/PID/task/*/schedstat (nanoseconds) over 10 s. Prints each run
# and the medians of the runs.
#
# With several build folders the runs are interleaved, one of each build a
# round, so a noisy machine weighs on every build alike; each build gets
# its own medians.
#
# Usage: scripts/measure-desktop.sh [runs] [build folder...]   (default 5, build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
shift || true
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("${KORVANE_BUILD_DIR:-build}")
source scripts/e2e-common.sh
require_tools measure-desktop xvfb-run xdotool openbox
games=()
for b in "${builds[@]}"; do games+=("$b/run/Mahjong Oskelin" "$b/run/KorvaneV2"); done
start_e2e measure-desktop "${builds[0]}" "${games[@]}"
runs_of=()
for k in "${!builds[@]}"; do
  program_folder "${builds[$k]}" "${builds[$k]}/run/Mahjong Oskelin" "${builds[$k]}/run/KorvaneV2"
  mv "$run" "$work/run-$k"
  runs_of+=("$work/run-$k")
done

cat >"$work/one.sh" <<'ONE'
set -euo pipefail
source scripts/e2e-common.sh
run=$1; trace=$2
openbox >/dev/null 2>&1 &
sleep 0.5
# Nanoseconds on a CPU, all threads of the process.
cpu() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
share() { awk -v d=$(($2 - $1)) 'BEGIN { printf "%.3f", 100 * d / 1e9 / 10 }'; }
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
idle=$(share "$a" "$b")
# The toolbar's Pause, at (227, 10) of the window's content.
xdotool mousemove --window "$win" 227 10 click 1
sleep 1
a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
paused=$(share "$a" "$b")
shown=$(awk -v t0="$((t0 / 1000))" 'NR == 1 { printf "%d", ($1 - t0) / 1000 }' "$trace")
board=$(awk -v t0="$((clicked / 1000))" '$1 > t0 && /\[board\]/ { printf "%d", ($1 - t0) / 1000; exit }' "$trace")
# The same from the press reaching the game, without xdotool's own time.
pressed=$(awk -v t0="$((clicked / 1000))" '$1 > t0 && / \(press\)/ && !p { p = $1 }
  p && /\[board\]/ { printf "%d", ($1 - p) / 1000; exit }' "$trace")
echo "$rss $threads $idle $paused $shown $board $pressed"
ONE

# The base edition: its start-up window goes on by itself; the toolbar's
# New at (30, 30) of the window's content deals a game, its Pause is at
# (258, 30).
cat >"$work/base.sh" <<'BASE'
set -euo pipefail
source scripts/e2e-common.sh
run=$1
openbox >/dev/null 2>&1 &
sleep 0.5
cpu() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
share() { awk -v d=$(($2 - $1)) 'BEGIN { printf "%.3f", 100 * d / 1e9 / 10 }'; }
"$run/KorvaneV2" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# The start-up window carries the same title until the main window
# replaces it.
wait_for_window_named 'KorvaneFX v2\.1.*' >/dev/null
sleep 2
win=$(wait_for_window_named 'KorvaneFX v2\.1.*')
xdotool mousemove --window "$win" 30 30 click 1
sleep 4
a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
idle=$(share "$a" "$b")
xdotool mousemove --window "$win" 258 30 click 1
sleep 1
a=$(cpu "$pid"); sleep 10; b=$(cpu "$pid")
echo "$idle $(share "$a" "$b")"
BASE

row() { printf '%-10s %9s %8s %8s %9s %15s %16s %16s %12s %14s\n' "$@"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row run "RSS (kB)" threads "idle %" "paused %" "exec->splash ms" "click->board ms" "press->board ms" \
  "base idle %" "base paused %"
for i in $(seq 1 "$runs"); do
  for k in "${!builds[@]}"; do
    line=$(xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/one.sh" "${runs_of[$k]}" "$work/trace-$k-$i.txt")
    line="$line $(xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/base.sh" "${runs_of[$k]}")"
    echo "$line" >>"$work/results-$k.txt"
    read -r rss threads idle paused shown board pressed baseIdle basePaused <<<"$line"
    row "$i/$k" "$rss" "$threads" "$idle" "$paused" "$shown" "$board" "$pressed" "$baseIdle" "$basePaused"
  done
done
for k in "${!builds[@]}"; do
  results="$work/results-$k.txt"
  echo "${builds[$k]}:"
  row median \
    "$(cut -d' ' -f1 "$results" | median)" "$(cut -d' ' -f2 "$results" | median)" \
    "$(cut -d' ' -f3 "$results" | median)" "$(cut -d' ' -f4 "$results" | median)" \
    "$(cut -d' ' -f5 "$results" | median)" "$(cut -d' ' -f6 "$results" | median)" \
    "$(cut -d' ' -f7 "$results" | median)" "$(cut -d' ' -f8 "$results" | median)" \
    "$(cut -d' ' -f9 "$results" | median)"
done
