#!/usr/bin/env bash
# Builds Moodcut and runs every test. Usage: scripts/test.sh [BUILD_DIR] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
werror=()
[ -n "${CI:-}" ] && werror=(-DMOODCUT_WERROR=ON)
scripts/setup.sh "$build_dir" "${werror[@]}" "${@:2}"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
