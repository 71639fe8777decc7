# Shared by the end-to-end scripts and the desktop measurement; sourced
# (with the start-up splash's helpers).
source "$(dirname "${BASH_SOURCE[0]}")/lib-splash.sh"

# require_tools NAME TOOL...: ends the script (exit 0, "skipped") when a
# tool is missing.
require_tools() {
  local name=$1 tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$name: $tool is not installed; skipped"
      exit 0
    fi
  done
}

# program_folder BUILD EXECUTABLE...: $run ($work/run) becomes a program
# folder of its own (links to the run folder's assets, no settings or
# records, a copy of each executable, which finds its folder from its own
# real path), so the settings the game writes stay there.
program_folder() {
  local build=$1 entry
  shift
  run="$work/run"
  mkdir -p "$run"
  for entry in "$build"/run/*; do
    case "$(basename "$entry")" in *.prm | *.ini) continue ;; esac
    [ -f "$entry" ] && [ -x "$entry" ] && continue
    ln -s "$(realpath "$entry")" "$run/$(basename "$entry")"
  done
  cp "$@" "$run/"
}

# start_e2e NAME BUILD EXECUTABLE...: checks that the executables were
# built, makes $work (removed at exit) and $shots (BUILD/e2e, kept).
start_e2e() {
  local name=$1 build=$2 exe
  shift 2
  for exe in "$@"; do
    [ -x "$exe" ] || { echo "$name: $exe is missing; build first" >&2; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  shots="$build/e2e"
  mkdir -p "$shots"
}

# window_of PID: waits (up to 10 s) for the process's first visible window
# and prints its id.
window_of() {
  local _
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --onlyvisible --pid "$1" | head -n 1
}

# content_of WINDOW: the absolute place and size of a window's content, as
# "x y width height" (xdotool's geometry counts the frame twice).
content_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# desktop_program EXECUTABLE LOG: inside the virtual display, starts the
# window manager (openbox) and then the program, whose output goes to LOG;
# $pid is the program's process, ended when the script exits.
desktop_program() {
  openbox >/dev/null 2>&1 &
  sleep 0.5
  "$1" >"$2" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
}
