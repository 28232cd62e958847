#!/usr/bin/env bash
# Builds Moodcut for the browser into build-web/ (moodcut.html, .js, .wasm, .data), from Debian's
# packages only: installs what is missing (Debian's emscripten, Chromium for the browser test),
# builds the libraries for WebAssembly once into a cache outside the source tree, then the game.
# A second run only rebuilds what changed. Serve the folder and open moodcut.html:
#   python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web
# Usage: scripts/web.sh [BUILD_DIR]   (default build-web)
# MOODCUT_WEB_CACHE: where the libraries are kept (default ~/.cache/moodcut-web).
set -euo pipefail
cd "$(dirname "$0")/.."
game="$PWD"
out="${1:-build-web}"

packages=(emscripten cmake ninja-build pkg-config make gcc dpkg-dev autoconf automake libtool tcl chromium brotli)
scripts/install-missing.sh "${packages[@]}"

# What emcc needs of node: Debian's acorn (every optimised link fails without it), and no fetch()
# for the .wasm under node 18 and later. The sanity check would run before each configure check.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
export EMCC_SKIP_SANITY_CHECK=1
unset CFLAGS CXXFLAGS LDFLAGS  # with optimisation there, every configure-time link runs the optimisers

# The libraries, keyed by their recipe and the compiler: a changed recipe builds anew beside the old.
cache="${MOODCUT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/moodcut-web}"
# sed, not head: head leaving early breaks emcc's pipe, and emcc then fails.
key="$( (cat scripts/web-deps.sh; emcc --version | sed -n 1p) | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [ ! -f "$prefix/.complete" ]; then
  echo "Building the libraries for WebAssembly into $prefix (once)"
  rm -rf "$prefix" "$prefix.work"
  scripts/web-deps.sh "$prefix" "$prefix.work"
  touch "$prefix/.complete"
  rm -rf "$prefix.work"
fi
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

if [ ! -f "$out/build.ninja" ] || ! grep -q "$prefix" "$out/CMakeCache.txt" 2>/dev/null; then
  rm -rf "$out/CMakeCache.txt" "$out/CMakeFiles"
  emcmake cmake -S "$game" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DMOODCUT_TESTS=OFF -DMOODCUT_BENCH=OFF
fi
cmake --build "$out" -j "${MOODCUT_WEB_JOBS:-4}"
echo "Built $out/moodcut.html"
