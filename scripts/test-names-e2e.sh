#!/usr/bin/env bash
# End-to-end: file names with accents. The base edition runs from a folder
# whose name has accents, with a background named in UTF-8 ("Océan.jpg")
# and one whose name the game's code page cannot hold ("東京.jpg"). The
# Background menu, opened from the keyboard under openbox, lists Océan and
# leaves the other out; choosing Océan shows it on the board and stores its
# name in the settings file in code page 1252, as the record holds it.
#
# Usage: scripts/test-names-e2e.sh [build folder]   (default: $KORVANE_BUILD_DIR, else build)
# Skips (exit 0) when xvfb-run, xdotool, openbox or ImageMagick are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${KORVANE_BUILD_DIR:-build}}

source scripts/e2e-common.sh
require_tools test-names-e2e xvfb-run xdotool openbox import convert
start_e2e test-names-e2e "$build" "$build/run/KorvaneV2"
program_folder "$build" "$build/run/KorvaneV2"
folder="$work/Korvane año ü"
mv "$run" "$folder"
# A background folder of its own: Ocean under an accented name, its
# preview too, and a picture no menu can name.
backgrounds="$folder/BackGrounds"
source_backgrounds=$(realpath "$backgrounds")
rm "$backgrounds"
mkdir "$backgrounds"
for entry in "$source_backgrounds"/*; do
  case "$(basename "$entry")" in Ocean.jpg | PREVOcean.jpg) continue ;; esac
  ln -s "$entry" "$backgrounds/$(basename "$entry")"
done
cp "$source_backgrounds/Ocean.jpg" "$backgrounds/Océan.jpg"
cp "$source_backgrounds/PREVOcean.jpg" "$backgrounds/PREVOcéan.jpg"
cp "$source_backgrounds/Sunset.jpg" "$backgrounds/東京.jpg"

cat >"$work/inner.sh" <<'INNER'
set -euo pipefail
source scripts/e2e-common.sh
folder=$1; shots=$2; work=$3
desktop_program "$folder/KorvaneV2" "$shots/names.log"
main=$(wait_for_window_named 'KorvaneFX v2\.1') || { echo "test-names-e2e: no main window" >&2; exit 1; }
sleep 1.5
import -window root "$shots/names-before.png"
# Background: Classic is the first name and carries the check mark; three
# down is Océan.
xdotool key F10 Right Right Right Down Down Down Down
sleep 0.5
import -window root "$shots/names-menu.png"
xdotool key Return
sleep 1
import -window root "$shots/names-ocean.png"
# Two further down from Océan the menu goes round to its first row: no
# sixth name follows Sunset, and Return there chooses nothing.
xdotool key F10 Right Right Right Down Down Down Down Down Down Down Return
sleep 1
import -window root "$shots/names-after.png"
INNER

xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/inner.sh" "$folder" "$shots" "$work"

status=0
settings="$folder/Parametres.prm"
if [ ! -f "$settings" ]; then
  echo "test-names-e2e: no settings file was written in $folder" >&2
  exit 1
fi
# The record holds code page 1252: "Oc", 0xE9, "an".
if LC_ALL=C grep -q $'Oc\xe9an' "$settings"; then
  echo "settings file: the background is stored as code page 1252 \"Oc\\xE9an\""
else
  echo "test-names-e2e: the settings file does not hold \"Oc\\xE9an\" in code page 1252" >&2
  status=1
fi
if LC_ALL=C grep -q $'Oc\xc3\xa9an\|\xe6\x9d\xb1' "$settings"; then
  echo "test-names-e2e: the settings file holds UTF-8 bytes of a name" >&2
  status=1
fi
# The board shows Ocean's blue where Classic's green was.
board_colour() {
  convert "$1" -crop 200x200+400+300 +repage -scale 1x1! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
read -r r0 g0 b0 <<<"$(board_colour "$shots/names-before.png")"
read -r r1 g1 b1 <<<"$(board_colour "$shots/names-ocean.png")"
read -r r2 g2 b2 <<<"$(board_colour "$shots/names-after.png")"
echo "board colour: Classic $r0,$g0,$b0; after choosing Océan $r1,$g1,$b1; after the row past Sunset $r2,$g2,$b2"
if (( b1 <= g1 || r1 == r0 && g1 == g0 && b1 == b0 )); then
  echo "test-names-e2e: choosing Océan did not show it on the board" >&2
  status=1
fi
if (( r2 != r1 || g2 != g1 || b2 != b1 )); then
  echo "test-names-e2e: a row past Sunset chose a background (a name the code page cannot hold was listed)" >&2
  status=1
fi
echo "screenshots: $shots/names-menu.png $shots/names-ocean.png"
exit $status
