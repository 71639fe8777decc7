#!/usr/bin/env bash
# The game's folders are layers: rules, stored files, windows, editions. A
# file may include headers of its own layer and of those before it, never of
# a later one; the rules use of platform/ only its plain services (random
# numbers, files and the folder files are written to), stored files also
# initialisation files and dates, and only windows and editions draw, show
# windows or play sound. Only platform/ talks to the system: game/ includes
# the C++ standard library and no system or SDL header. Tests, benchmarks and
# fuzz targets may set up any layer, and their fixtures may use the system.
# Prints every include that breaks a rule; exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(rules stored windows editions)
rank_of() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

is_test() {
  case "$1" in
    *_test.cpp | *_bench.cpp | *_fuzz.cpp | *Test.h | *TestFolder.h) return 0 ;;
  esac
  return 1
}

faults=0
fault() {
  echo "layers: $1: $2"
  faults=$((faults + 1))
}

for layer in "${layers[@]}"; do
  own=$(rank_of "$layer")
  for file in game/"$layer"/*.cpp game/"$layer"/*.h; do
    [ -e "$file" ] || continue
    is_test "$file" && continue
    while IFS= read -r line; do
      header=${line#*[\"<]}
      header=${header%[\">]*}
      case "$line" in
        *'"'*)
          folder=${header%%/*}
          case "$folder" in
            platform)
              case "$layer:$header" in
                rules:platform/random.h | rules:platform/files.h | rules:platform/datafolder.h) ;;
                rules:*) fault "$file" "$line (the rules use only random numbers and files of platform/)" ;;
                stored:platform/random.h | stored:platform/files.h | stored:platform/datafolder.h) ;;
                stored:platform/inifile.h) ;;
                stored:platform/calendar.h | stored:platform/cp1252.h) ;;
                stored:*) fault "$file" "$line (stored files use no windows, drawing or sound of platform/)" ;;
              esac
              ;;
            *)
              rank=$(rank_of "$folder")
              if [ "$rank" -lt 0 ]; then
                fault "$file" "$line (not a header of a game layer or of platform/)"
              elif [ "$rank" -gt "$own" ]; then
                fault "$file" "$line (${folder} is a later layer than ${layer})"
              fi
              ;;
          esac
          ;;
        *)
          case "$header" in
            */* | *.h) fault "$file" "$line (only platform/ includes system headers)" ;;
          esac
          ;;
      esac
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" || true)
  done
done

for extra in game/*/; do
  extra=$(basename "$extra")
  [ "$(rank_of "$extra")" -ge 0 ] || fault "game/$extra" "a folder that is no layer"
done

if [ "$faults" -gt 0 ]; then
  echo "layers: $faults include(s) run against the layers"
  exit 1
fi
echo "layers: every include of game/ keeps to its layer"
