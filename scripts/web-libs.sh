#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, SQLite, FreeType, HarfBuzz, Ogg, Vorbis, mpg123,
# Bullet) for WebAssembly from Debian's source packages, once, into a prefix outside the tree:
#
#   scripts/web-libs.sh CACHE     # the prefix is CACHE/prefix; CACHE/src holds the sources
#
# Each library leaves a stamp in the prefix; a library already built is skipped, so a second run
# takes no time. scripts/web.sh calls it (and installs what it needs first).
set -euo pipefail
cache="$1"
src="$cache/src"
prefix="$cache/prefix"
work="$cache/work"
mkdir -p "$src" "$prefix/lib/pkgconfig" "$prefix/include" "$work"
jobs="$(nproc)"

fetch() {
  (cd "$src" && ls "$1"_*.dsc >/dev/null 2>&1) && return
  (cd "$src" && apt-get source --download-only "$1" >/dev/null)
}

# Unpacks the upstream tarball of Debian's source package `pkg` into $work/$pkg (fresh).
unpack() {
  local pkg="$1" tarball
  fetch "$pkg"
  tarball="$(ls "$src/${pkg}"_*.orig.tar.* | grep -v -- '-ft2\|-www\|\.asc$' | head -1)"
  rm -rf "${work:?}/$pkg"
  mkdir -p "$work/$pkg"
  tar -xf "$tarball" -C "$work/$pkg" --strip-components=1
}

built() { [[ -f "$prefix/.built-$1" ]]; }
done_() {
  touch "$prefix/.built-$1"
  echo "web-libs: $1 built"
}

pc() {  # pc NAME VERSION LIBS [REQUIRES] [CFLAGS]: a pkg-config file of the prefix
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 for WebAssembly
Version: $2
Requires: ${4:-}
Libs: -L\${libdir} $3
Cflags: -I\${includedir} ${5:-}
EOF
}

ecmake() {  # ecmake SOURCE_DIR [cmake options...]: configure, build and install
  local dir="$1"
  shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$dir/configure.log" 2>&1 ||
    { tail -30 "$dir/configure.log"; exit 1; }
  cmake --build "$dir/build-web" -j "$jobs" >"$dir/build.log" 2>&1 ||
    { tail -30 "$dir/build.log"; exit 1; }
  cmake --install "$dir/build-web" >"$dir/install.log" 2>&1 ||
    { tail -30 "$dir/install.log"; exit 1; }
}

if ! built sdl2; then
  unpack libsdl2
  ecmake "$work/libsdl2" -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF -DSDL_THREADS=OFF
  done_ sdl2
fi

if ! built sqlite3; then
  unpack sqlite3
  (cd "$work/sqlite3" && ./configure --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1)
  emcc -O2 -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_ENABLE_COLUMN_METADATA
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
  cp "$work/sqlite3/sqlite3.h" "$work/sqlite3/sqlite3ext.h" "$prefix/include/"
  pc sqlite3 3.40.1 -lsqlite3
  done_ sqlite3
fi

if ! built freetype; then
  unpack freetype
  ecmake "$work/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  done_ freetype
fi

if ! built harfbuzz; then
  unpack harfbuzz
  ecmake "$work/harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GOBJECT=OFF
  pc harfbuzz 6.0.0 -lharfbuzz freetype2 "-I\${includedir}/harfbuzz"
  done_ harfbuzz
fi

if ! built ogg; then
  unpack libogg
  # Its type-size checks run a probe program, which a cross build cannot: the sizes by hand.
  sizes=()
  for t in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8 UINT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
    sizes+=("-D${t%%:*}_SIZE=${t##*:}" "-DHAVE_${t%%:*}_SIZE=TRUE")
  done
  ecmake "$work/libogg" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
  done_ ogg
fi

if ! built vorbis; then
  unpack libvorbis
  ecmake "$work/libvorbis" -DOGG_ROOT="$prefix" -DBUILD_TESTING=OFF
  done_ vorbis
fi

if ! built bullet; then
  unpack bullet
  ecmake "$work/bullet" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
    -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
  pc bullet 3.24 "-lBulletSoftBody -lBulletDynamics -lBulletCollision -lLinearMath" "" \
    "-I\${includedir}/bullet"
  done_ bullet
fi

if ! built mpg123; then
  unpack mpg123
  # Its CMake port misses an include in one branch, and its type-size checks read a probe
  # program, which a WebAssembly build cannot: the include and the sizes by hand.
  printf 'include(CheckTypeSize)\n' >"$work/mpg123/check-type-size.cmake"
  ecmake "$work/mpg123/ports/cmake" -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF -DNETWORK=OFF \
    -DNO_MESSAGES=ON -DCMAKE_PROJECT_INCLUDE="$work/mpg123/check-type-size.cmake" \
    -DSIZEOF_LONG=4 -DHAVE_SIZEOF_LONG=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_OFF_T=TRUE
  done_ mpg123
fi
