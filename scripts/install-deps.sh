#!/usr/bin/env bash
# Installs the Debian packages that building and playing the game need;
# with --tests also the tools of the tests (GoogleTest, Google Benchmark,
# clang for the fuzz runs, a virtual display and its helpers).
# Idempotent: when everything is already present it only checks and exits.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev freepats
  libfreetype-dev fonts-liberation fonts-dejavu-core
  libstb-dev libgif-dev
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    xvfb xauth xdotool imagemagick
    # A window manager for the end-to-end tests: real decorations, close
    # requests and placement, as on a desktop; x11-utils reads its frame.
    openbox x11-utils
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
rm -f "$log"
