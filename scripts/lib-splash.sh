# Helpers of the end-to-end scripts for the themed editions' start-up splash
# (sourced, not run). They find the splash through xdotool by its window
# name, and the splash inside that window's capture as the part that stands
# out from the capture's corner colour, so they work whether the splash is a
# desktop window of its own or a part of one composed screen.

splash_title='KorvaneFX Mahjongg'

# Prints the id of the first visible window whose whole name is $1, waiting
# up to 10 s; fails when none came.
wait_for_window_named() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# window capture.png -> "x y width height scale" of the splash on the X
# screen; scale maps the game's pixels to X pixels (a composed screen may be
# shown scaled).
splash_box() {
  local id=$1 shot=$2 w h x y
  import -window "$id" "$shot"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  read -r w h x y < <(convert "$shot" -fuzz 6% -trim -format '%w %h %X %Y' info: | tr -d '+')
  local scale=1
  if [ "$WIDTH" -gt 600 ]; then scale=$(awk -v w="$WIDTH" 'BEGIN { print w / 1024 }'); fi
  echo "$((X + x)) $((Y + y)) $w $h $scale"
}

# splash box -> "x y" of the Continue button's centre: left on the splash's
# bottom row, 8 pixels in, 6 above the inner area's bottom (game pixels).
continue_point() {
  local x y w h scale
  read -r x y w h scale <<<"$1"
  awk -v x="$x" -v y="$y" -v h="$h" -v s="$scale" 'BEGIN { printf "%d %d\n", x + 51 * s, y + h - 21 * s }'
}

# capture.png "x y" -> share (0..1) of the 60 x 16 pixels around the point
# that have the orange face of the Continue button.
continue_orange_share() {
  local shot=$1 x y
  read -r x y <<<"$2"
  convert "$shot" -crop "60x16+$((x - 30))+$((y - 8))" +repage -fuzz 4% \
    -fill white -opaque '#FF8000' -fill black +opaque white -colorspace gray -format '%[fx:mean]' info:
}
