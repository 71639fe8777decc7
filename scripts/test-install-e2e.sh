#!/usr/bin/env bash
# End-to-end: the install, as a packager makes it and a player uses it.
# - cmake --install into a temporary DESTDIR, under a prefix whose name has
#   a blank and letters beyond ASCII ("/opt/jeux été"): the run folder
#   under lib/korvane with no debug information and none of the player's
#   files a run from build/run may have left, a link per program in bin,
#   a desktop entry per program that desktop-file-validate accepts and whose
#   command and icon are installed, the icons at every hicolor size.
# - The installed themed edition started through its link by a user who
#   cannot write the install (nobody, with a home of its own), on a virtual
#   display: it deals, shows its icon, and keeps its settings and its hall
#   of fame in that user's data folder ($XDG_DATA_HOME/korvane, mode 0700);
#   at the next start the temporary of a save killed half-way is gone.
# - The installed launcher shows its icon too.
#
# Usage: scripts/test-install-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool, ImageMagick or desktop-file-validate are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}

source scripts/e2e-common.sh
require_tools test-install-e2e xvfb-run xdotool xprop import convert identify desktop-file-validate setpriv
start_e2e test-install-e2e "$build" "$build/run/Mahjong Oskelin" "$build/run/Tessalune"
fail() { echo "test-install-e2e: $*" >&2; exit 1; }

# Files a player's run leaves in build/run; none of them may be installed.
planted=("$build/run/InstallCheck.prm" "$build/run/HallFameInstallCheck.ini" "$build/run/Layouts/InstallCheck.lay"
  "$build/run/.InstallCheck.prm.tmp1_0")
trap 'rm -f "${planted[@]}"; rm -rf "$work"' EXIT
for f in "${planted[@]}"; do echo "player's file" >"$f"; done

prefix="/opt/jeux été"
dest="$work/paquet"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install failed"; }
rm -f "${planted[@]}"
usr="$dest$prefix"
lib="$usr/lib/korvane"

[ -d "$lib/Tilesets" ] && [ -f "$lib/Layouts/Traditional.lay" ] || fail "the run folder is not under lib/korvane"
leftovers=$(find "$lib" \( -iname '*.prm' -o -iname 'hallfame*.ini' -o -name '.*' -o -name 'InstallCheck*' \) -print)
[ -z "$leftovers" ] || fail "player's files were installed: $leftovers"
for exe in "$lib"/*; do
  case "$exe" in *.so) ;; *) [ -f "$exe" ] && [ -x "$exe" ] || continue ;; esac
  if readelf -S "$exe" | grep -q '\.debug_info'; then fail "$exe carries debug information"; fi
done
echo "installed run folder: $(du -sh "$lib" | cut -f1)"

entries=("$usr"/share/applications/*.desktop)
[ ${#entries[@]} -eq 11 ] || fail "${#entries[@]} desktop entries, not 11"
desktop-file-validate "${entries[@]}" || fail "desktop-file-validate refused an entry"
for entry in "${entries[@]}"; do
  name=$(basename "$entry" .desktop)
  grep -qx 'Categories=Game;BoardGame;' "$entry" || fail "$name: not in Game;BoardGame;"
  # The path has a blank, so it is one quoted argument.
  grep -qx "Exec=\"$prefix/bin/$name\"" "$entry" || fail "$name: Exec is not \"$prefix/bin/$name\""
  grep -qx "Icon=$name" "$entry" || fail "$name: Icon is not $name"
  target=$(readlink "$usr/bin/$name") || fail "$name: no link in bin"
  [ -x "$usr/bin/$target" ] || fail "$name: the link points at nothing ($target)"
  for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/$name.png"
    [ "$(identify -format '%w %h %[channels]' "$icon" 2>/dev/null)" = "$size $size srgba" ] ||
      fail "$name: no ${size}x$size icon with transparency"
  done
done
echo "desktop entries: ${#entries[@]} valid, with their commands and icons"

# The player: a user who owns only a home of its own in the temporary folder.
chmod 755 "$work"
home="$work/joueur é"
mkdir -p "$home"
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  as_player=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
else
  # Not the superuser: the install is the runner's own, so it is made read-only.
  chmod -R a-w "$dest"
  trap 'chmod -R u+w "$dest" 2>/dev/null; rm -f "${planted[@]}"; rm -rf "$work"' EXIT
  as_player=()
fi
data="$home/data/korvane"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source "$1"; shift
usr=$1 home=$2 shots=$3; shift 3
as_player=("$@")
fail() { echo "test-install-e2e: $*" >&2; exit 1; }
data="$home/data/korvane"
# The player's environment: its own home and data folder. setpriv and env
# run the program in their own process, so $! is the program's.
player=("${as_player[@]}" env HOME="$home" XDG_DATA_HOME="$home/data")

# The window's icon as the window manager reads it: its width and height.
icon_size() { xprop -id "$1" -notype 32c _NET_WM_ICON | awk -F' = ' '{ split($2, v, ", "); print v[1] "x" v[2] }'; }

start_oskelin() {
  "${player[@]}" "$usr/bin/korvane-oskelin" >"$shots/install-oskelin-$1.log" 2>&1 &
  pid=$!
  id=$(wait_for_window_named "$splash_title") || fail "no splash window"
  box=$(splash_box "$id" "$shots/install-splash.png")
  read -r x y < <(continue_point "$box")
  sleep 0.6
  xdotool mousemove "$x" "$y"
  sleep 0.2
  xdotool click 1
  board=$(wait_for_window_named 'Mahjongg OSKELIN.*') || fail "the click did not deal"
  sleep 1
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }

start_oskelin first
import -window root "$shots/install-board.png"
[ "$(icon_size "$board")" = "64x64" ] || fail "the board window has no icon of its own"
stop
[ -f "$data/HallFameKestovar.ini" ] || fail "no hall-of-fame file in the player's data folder"
grep -q '^\[Traditional\]' "$data/HallFameKestovar.ini" || fail "the deal made no ranking"
[ -f "$data/ParametresOskelin.prm" ] || fail "no settings in the player's data folder"
[ "$(stat -c '%a %U' "$data")" = "700 $(stat -c '%U' "$home")" ] || fail "the data folder is not the player's alone"
echo "settings and records in $data: $(cd "$data" && echo *)"

# A save killed half-way by a process that is gone leaves a temporary.
gone=999999
while kill -0 "$gone" 2>/dev/null; do gone=$((gone - 1)); done
stale="$data/.HallFameKestovar.ini.tmp${gone}_0"
"${as_player[@]}" sh -c "echo half > '$stale'"
start_oskelin second
stop
[ ! -e "$stale" ] || fail "the temporary of a killed save is still there"

"${player[@]}" "$usr/bin/tessalune" >"$shots/install-tessalune.log" 2>&1 &
pid=$!
launcher=$(window_of "$pid")
[ -n "$launcher" ] || fail "the launcher showed no window"
[ "$(icon_size "$launcher")" = "64x64" ] || fail "the launcher's window has no icon of its own"
import -window root "$shots/install-launcher.png"
stop
echo "test-install-e2e: ok"
INNER

find "$usr" | sort >"$work/installed.txt"
common=$(realpath scripts/e2e-common.sh)
# The virtual display lets in every local user: the player is not the one who started it.
xvfb-run -a -s "-ac -screen 0 1024x768x24" bash "$work/inner.sh" "$common" "$usr" "$home" "$shots" "${as_player[@]}"
find "$usr" | sort | diff "$work/installed.txt" - >/dev/null || fail "the game wrote into the install"
echo "screenshots: $shots/install-*.png"
