#!/usr/bin/env bash
# Installs what Moodcut needs to build on Debian or Ubuntu (only what is missing), then
# configures and builds. Usage: scripts/setup.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev
  nlohmann-json3-dev libsqlite3-dev libsodium-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev)
scripts/install-missing.sh "${packages[@]}"

build_dir="${1:-build}"
shift || true
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja "$@"
elif [ $# -gt 0 ]; then
  cmake "$build_dir" "$@"
fi
cmake --build "$build_dir"
