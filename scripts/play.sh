#!/usr/bin/env bash
# Builds the game and starts an edition (default: "Mahjong Oskelin") or the
# launcher ("Tessalune").
# Usage: scripts/play.sh [edition executable name or Tessalune]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The game alone: the tests and benchmarks are built by scripts/test.sh.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_TESTS=OFF -DKORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build -j "$(nproc)"
edition=${1:-Mahjong Oskelin}
exec "build/run/$edition"
