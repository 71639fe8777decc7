#!/usr/bin/env bash
# Builds the game and starts an edition (default: "Mahjong Oskelin") or the
# launcher ("Tessalune"); further arguments go to the program.
# Usage: scripts/play.sh [edition executable name or Tessalune [argument...]]
#   e.g. scripts/play.sh KorvaneV2 -NoVideoCheck
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The game alone: the tests and benchmarks are built by scripts/test.sh.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF -DKORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build -j "$(nproc)"
edition=${1:-Mahjong Oskelin}
[ $# -gt 0 ] && shift
exec "build/run/$edition" "$@"
