#!/bin/sh
# Builds, once, what the Windows programs link and ship, into a cache outside
# the checkout, each from Debian's source package at the version that this
# machine's Linux build uses:
#   $cache/gmp-mpfr  GMP and MPFR, static; MPFR thread-safe, for calc/ keeps
#                    its exponent range per thread
#   $cache/geographiclib  GeographicLib, static, for the path between two sites
#   $cache/json      nlohmann's JSON headers, for the link file
#   $cache/qt        Qt for MinGW: Core, Gui, Widgets and PrintSupport as DLLs
# where cache=${XDG_CACHE_HOME:-~/.cache}/zakresomat/mingw-w64, as
# cmake/mingw-w64.cmake expects. A later run finds them built and returns.
#
#   tools/windows/prefix.sh            every library and Qt
#   tools/windows/prefix.sh libraries  all but Qt (the batch tool)
#   tools/windows/prefix.sh source-version <package>
#                                      the Debian source version it builds for
#                                      the Linux package <package>
#   tools/windows/prefix.sh qt-ready   whether a Qt for MinGW is there to build
#                                      with, without the hour of building Qt:
#                                      QT_MINGW_PREFIX, or the cache's Qt built
#                                      for this machine's version; says why not
# With QT_MINGW_PREFIX set to a Qt for MinGW of the maker's, no Qt is built.
#
# Needs `tools/deps.sh windows`. The Qt build takes about 45 minutes on two
# cores and about 4 GB of disk while it runs; the result keeps about 200 MB.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zakresomat/mingw-w64
toolchain=$top/cmake/mingw-w64.cmake
jobs=${JOBS:-2}
export CC=x86_64-w64-mingw32-gcc-posix

# The Debian source version of the package that gives a Linux library: the
# one of this machine's own architecture, or of an architecture-free package.
# Asked for by its bare name, dpkg-query prints one version for each
# architecture installed, run together where libgmp-dev:arm64 stands beside
# libgmp-dev:amd64.
source_version() {
  v=$(dpkg-query -W -f='${Architecture} ${source:Version}\n' "$1" |
        awk -v native="$(dpkg --print-architecture)" \
          '$1 == native || $1 == "all" { print $2; exit }')
  [ -n "$v" ] || { echo "$1 is not installed for $(dpkg --print-architecture): run tools/deps.sh" >&2; exit 1; }
  echo "$v"
}

if [ "${1:-}" = source-version ]; then
  source_version "$2"
  exit
fi


# unpack <source package> <version> <folder>: Debian's source with its
# patches applied, unpacked under $cache/src/<folder>.
unpack() {
  mkdir -p "$cache/src"
  if [ ! -f "$cache/src/$3/.version" ] || [ "$(cat "$cache/src/$3/.version")" != "$2" ]; then
    rm -rf "${cache:?}/src/$3" "$cache/src/$3.get"
    mkdir "$cache/src/$3.get"
    (cd "$cache/src/$3.get" && apt-get source "$1=$2") >&2
    mv "$cache/src/$3.get"/"$1"-*/ "$cache/src/$3"
    rm -rf "$cache/src/$3.get"
    echo "$2" > "$cache/src/$3/.version"
  fi
  echo "$cache/src/$3"
}

# built <prefix> <version>: whether <prefix> holds a finished build of <version>.
built() {
  [ -f "$1/.version" ] && [ "$(cat "$1/.version")" = "$2" ]
}

build_gmp_mpfr() {
  prefix=$cache/gmp-mpfr
  version="gmp $(source_version libgmp-dev), mpfr $(source_version libmpfr-dev)"
  built "$prefix" "$version" && return
  rm -rf "$prefix"
  gmp=$(unpack gmp "$(source_version libgmp-dev)" gmp)
  mpfr=$(unpack mpfr4 "$(source_version libmpfr-dev)" mpfr)
  # Debian's GMP source leaves out doc/, which configure still names.
  sed -i 's| doc/Makefile | |' "$gmp/configure"
  sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' "$gmp/Makefile.in"
  (cd "$gmp" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
     --enable-static --disable-shared && make -j"$jobs" && make install)
  (cd "$mpfr" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
     --with-gmp="$prefix" --enable-static --disable-shared --enable-thread-safe &&
     make -j"$jobs" && make install)
  # The LGPL-3.0, under which Qt, GMP and MPFR are shipped, and the GPL-3.0
  # it builds on, for the programs' folder.
  mkdir -p "$prefix/share/licenses"
  cp "$gmp/COPYING.LESSERv3" "$prefix/share/licenses/LGPL-3.0.txt"
  cp "$gmp/COPYINGv3" "$prefix/share/licenses/GPL-3.0.txt"
  echo "$version" > "$prefix/.version"
}

# A CMake project from Debian's source, cross-built and installed into <prefix>:
# cmake_project <prefix> <source> <CMake option>...
cmake_project() {
  prefix=$1 source=$2
  shift 2
  rm -rf "$cache/build"
  cmake -S "$source" -B "$cache/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZAKRESOMAT_WINDOWS_CACHE="$cache" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  cmake --build "$cache/build" -j "$jobs"
  # Stripped: the DLLs are shipped as they are installed here.
  cmake --install "$cache/build" --strip
  rm -rf "$cache/build"
}

# GeographicLib as a static library: the tools it builds beside it are not
# installed, nor are its man pages, documents and examples.
build_geographiclib() {
  prefix=$cache/geographiclib
  version=$(source_version libgeographiclib-dev)
  built "$prefix" "$version" && return
  rm -rf "$prefix"
  src=$(unpack geographiclib "$version" geographiclib)
  cmake_project "$prefix" "$src" -DBUILD_SHARED_LIBS=OFF -DBUILD_MANPAGES=OFF \
    -DBUILD_DOCUMENTATION=OFF -DCONVERT_WARNINGS_TO_ERRORS=OFF \
    -DBINDIR= -DSBINDIR= -DMANDIR= -DDOCDIR= -DEXAMPLEDIR=
  echo "$version" > "$prefix/.version"
}

# nlohmann's JSON library is headers alone, installed with its CMake package.
build_json() {
  prefix=$cache/json
  version=$(source_version nlohmann-json3-dev)
  built "$prefix" "$version" && return
  rm -rf "$prefix"
  src=$(unpack nlohmann-json3 "$version" json)
  cmake_project "$prefix" "$src" -DJSON_BuildTests=OFF -DJSON_Install=ON
  echo "$version" > "$prefix/.version"
}

# Only what the program uses: no network, SQL, D-Bus, XML, test library or
# tablet events, whose Wintab headers Debian's source leaves out, and no
# OpenGL. INPUT_opengl=no is configure's -no-opengl: it switches off OpenGL
# with its dynamic loader (opengl_dynamic, dynamicgl), which FEATURE_opengl=OFF
# alone leaves on for Windows. The third-party libraries Qt bundles stand in
# for the system's, which MinGW has none of. The options are part of the
# prefix's stamp, so that changing them builds Qt again.
qt_options="-DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF"

build_qt() {
  prefix=$cache/qt
  version=$(source_version qt6-base-dev)
  stamp=$(echo "$version" $qt_options)
  built "$prefix" "$stamp" && return
  rm -rf "$prefix"
  qt=$(unpack qt6-base "$version" qt6-base)
  # shellcheck disable=SC2086 # one word for each option
  cmake_project "$prefix" "$qt" $qt_options
  echo "$stamp" > "$prefix/.version"
}

if [ "${1:-}" = qt-ready ]; then
  if [ -n "${QT_MINGW_PREFIX:-}" ]; then
    [ -d "$QT_MINGW_PREFIX" ] && exit 0
    echo "QT_MINGW_PREFIX=$QT_MINGW_PREFIX is no folder"
    exit 1
  fi
  stamp=$(echo "$(source_version qt6-base-dev)" $qt_options)
  built "$cache/qt" "$stamp" && exit 0
  if [ -f "$cache/qt/.version" ]; then
    echo "the Qt for MinGW in $cache/qt was built for another Qt or with other options"
  else
    echo "there is no Qt for MinGW in $cache/qt"
  fi
  exit 1
fi

for tool in $CC dpkg-source m4 ninja; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/deps.sh windows" >&2; exit 1; }
done

build_gmp_mpfr
build_geographiclib
build_json
if [ "${1:-}" != libraries ] && [ -z "${QT_MINGW_PREFIX:-}" ]; then
  build_qt
fi
