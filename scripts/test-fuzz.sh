#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each one for a
# bounded time (KORVANE_FUZZ_SECONDS, 30 by default), all at once, starting
# from its seed corpus in fuzz/corpus/. Any crash, leak, sanitizer report or
# broken check fails the run; the input that caused it is kept in
# build-fuzz/artifacts/. Without clang the targets are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, fuzz targets skipped"
  exit 0
fi
seconds=${KORVANE_FUZZ_SECONDS:-30}
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANE_FUZZ=ON -DKORVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets >/dev/null

shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: clang has no libFuzzer, fuzz targets skipped"
  exit 0
fi

# The pictures, sounds, music and credits the build generates are seeds
# too: the small ones of the run folder (the test command's build makes it;
# without it the generator alone is built here).
run=build/run
if [ ! -d "$run/MiscGFX" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target korvane_generated >/dev/null
fi
generated_seeds() {
  local folder=$build/seeds/$1
  shift
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$@" "$folder/"
  echo "$folder"
}

mkdir -p "$build/artifacts" "$build/logs"
pids=()
for exe in "${targets[@]}"; do
  name=${exe##*/fuzz_}
  seeds=fuzz/corpus/$name
  work=$build/corpus/$name
  mkdir -p "$work"
  [ -d "$seeds" ] || { echo "fuzz: no seed corpus $seeds" >&2; exit 1; }
  # The shipped files of a reader's folder are seeds too, when there are any.
  shipped=()
  case $name in
    ModLayout) [ -d assets/data/Layouts ] && shipped=(assets/data/Layouts) ;;
    ModLanguage) [ -d assets/data/Languages ] && shipped=(assets/data/Languages) ;;
    picture)
      shipped=("$(generated_seeds picture "$run"/MiscGFX/*.gif "$run"/Skins/*.jpg "$run"/Launcher/*.jpg \
        "$run"/BackGrounds/PREV*.jpg "$run"/Toolbar/New*.bmp "$run"/check*.bmp)") ;;
    sound_wave) shipped=("$(generated_seeds sound_wave "$run"/*.wav)") ;;
    sound_midi) shipped=("$(generated_seeds sound_midi "$run"/Musics/*.mid)") ;;
    ModCredits) shipped=("$(generated_seeds ModCredits "$run"/Credits.txt)") ;;
  esac
  # New inputs go to the work corpus; the seeds in the repo stay as they are.
  "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$name-" "$work" "$seeds" "${shipped[@]}" \
    >"$build/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]##*/fuzz_}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")
    echo "fuzz_$name: ${runs:-?} executions in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz_$name: FINDING (log $build/logs/$name.log)" >&2
    tail -n 40 "$build/logs/$name.log" >&2
  fi
done
exit $failed
