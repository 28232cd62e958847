#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly, from Debian's source packages, as
# static libraries into PREFIX. Called by scripts/web.sh, which caches PREFIX under a hash of
# this file: a changed recipe builds again, an unchanged one never does.
# Usage: scripts/web-deps.sh PREFIX WORK   (WORK: scratch space for sources and build trees)
set -euo pipefail
prefix="$1"
work="$2"
jobs="${MOODCUT_WEB_JOBS:-4}"
src="$work/src"
build="$work/build"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$src" "$build"

# Debian's source packages, through an apt configuration of our own: the system's main suites as
# deb-src, and nothing of the system's apt state touched. The security suite is left out (its
# index names files its pool does not serve for some of these).
fetch_sources() {
  local apt="$work/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    awk 'BEGIN{RS="";ORS="\n"} NR==1' /etc/apt/sources.list.d/debian.sources \
      | sed 's/^Types: deb$/Types: deb-src/' >"$apt/sources.list.d/src.sources"
  else
    grep -E '^deb ' /etc/apt/sources.list | grep -v security | sed 's/^deb /deb-src /' >"$apt/sources.list.d/src.list"
  fi
  printf 'Dir::Etc::SourceList "/dev/null";\nDir::Etc::SourceParts "%s";\nDir::State::Lists "%s";\nDir::Cache "%s";\n' \
    "$apt/sources.list.d" "$apt/lists" "$apt/cache" >"$apt/apt.conf"
  (cd "$src" && APT_CONFIG="$apt/apt.conf" apt-get update -qq &&
    APT_CONFIG="$apt/apt.conf" apt-get source -qq libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer zlib libpng1.6 \
      freetype box2d fmtlib nlohmann-json3 sqlite3 libsodium)
}

# The unpacked source folder of a package: src_of NAME-PATTERN (e.g. 'libsdl2-[0-9]*').
src_of() {
  local dir
  dir="$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "$1" | head -1)"
  [ -n "$dir" ] || { echo "web-deps: no source for $1" >&2; exit 2; }
  echo "$dir"
}

cmake_lib() {  # cmake_lib NAME SOURCE [options...]
  local name="$1" source="$2"
  shift 2
  emcmake cmake -S "$source" -B "$build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build/$name.log" 2>&1 \
    || { tail -30 "$build/$name.log"; exit 1; }
  cmake --build "$build/$name" -j "$jobs" >>"$build/$name.log" 2>&1 || { tail -30 "$build/$name.log"; exit 1; }
  cmake --install "$build/$name" >>"$build/$name.log" 2>&1
}

zlib() {
  (cd "$(src_of 'zlib-[0-9]*')" && emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$build/zlib.log" 2>&1 || { tail -30 "$build/zlib.log"; exit 1; }
}

libpng() {
  cmake_lib libpng "$(src_of 'libpng1.6-[0-9]*')" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF \
    -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

freetype() {
  # Its own zlib would clash with libz.a.
  cmake_lib freetype "$(src_of 'freetype-[0-9]*')" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

sdl2() {
  cmake_lib sdl2 "$(src_of 'libsdl2-[0-9]*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_PTHREADS=OFF
}

sdl2_image() {
  local off=()
  for f in JPG AVIF JXL TIF WEBP SVG GIF LBM PCX PNM QOI TGA XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  cmake_lib sdl2_image "$(src_of 'libsdl2-image-[0-9]*')" -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${off[@]}"
}

# Without HarfBuzz: the game's texts are Latin and Cyrillic, which FreeType's kerning lays out
# as well, and leaving it out keeps the page's download under 4 MB (it is an eighth of the wasm).
sdl2_ttf() {
  cmake_lib sdl2_ttf "$(src_of 'libsdl2-ttf-[0-9]*')" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}

sdl2_mixer() {
  local off=()
  for f in FLAC MOD MP3 MIDI OPUS VORBIS; do off+=("-DSDL2MIXER_$f=OFF"); done
  cmake_lib sdl2_mixer "$(src_of 'libsdl2-mixer-[0-9]*')" -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF "${off[@]}" -DSDL2MIXER_WAVE=ON
}

box2d() {
  cmake_lib box2d "$(src_of 'box2d-[0-9]*')" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

fmt() {
  cmake_lib fmt "$(src_of 'fmtlib-[0-9]*')" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON -DCMAKE_CXX_FLAGS=-fexceptions
}

json() {
  cmake_lib json "$(src_of 'nlohmann-json3-[0-9]*')" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

sqlite() {
  # The code generators (lemon, mkkeywordhash) are built for this machine; tclsh makes the amalgamation.
  local source out="$build/sqlite"
  source="$(src_of 'sqlite3-[0-9]*')"
  mkdir -p "$out"
  (cd "$out" && emconfigure "$source/configure" --prefix="$prefix" --disable-shared --enable-static --disable-tcl \
    --disable-readline --disable-editline --disable-threadsafe --disable-load-extension CFLAGS=-O2 &&
    emmake make -j "$jobs" CROSS_BUILDING=yes BCC="gcc -O2" libsqlite3.la) >"$build/sqlite.log" 2>&1 \
    || { tail -30 "$build/sqlite.log"; exit 1; }
  cp "$out/.libs/libsqlite3.a" "$prefix/lib/"
  cp "$out/sqlite3.h" "$source/src/sqlite3ext.h" "$prefix/include/"
  cp "$out/sqlite3.pc" "$prefix/lib/pkgconfig/"
}

sodium() {
  local source out="$build/sodium"
  source="$(src_of 'libsodium-[0-9]*')"
  mkdir -p "$out"
  ( (cd "$source" && [ -x configure ] || ./autogen.sh -s) &&
    cd "$out" && emconfigure "$source/configure" --prefix="$prefix" --disable-shared --enable-static \
      --without-pthreads --disable-ssp --disable-asm --disable-pie CFLAGS=-O2 &&
    emmake make -j "$jobs" && emmake make install) >"$build/sodium.log" 2>&1 || { tail -30 "$build/sodium.log"; exit 1; }
}

# The add-on libraries' CMake builds write a .pc file only when built shared. They name their
# archives by path: emcc would turn -lSDL2_mixer into its own port, which it cannot fetch.
write_pc() {  # write_pc NAME REQUIRES LIBS
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (static, WebAssembly)
Version: 2
Requires: $2
Libs: $3
Cflags: -I\${includedir}/SDL2
EOF
}

export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

fetch_sources
# SDL2's configure step is long and runs alone beside the chain of the others.
sdl2 &
sdl2_job=$!
zlib
libpng
freetype
box2d
fmt
json
sqlite
sodium
wait "$sdl2_job"
sdl2_image
sdl2_ttf
sdl2_mixer
write_pc SDL2_image "sdl2 libpng16 zlib" "\${libdir}/libSDL2_image.a"
write_pc SDL2_ttf "sdl2 freetype2" "\${libdir}/libSDL2_ttf.a"
write_pc SDL2_mixer "sdl2" "\${libdir}/libSDL2_mixer.a"
