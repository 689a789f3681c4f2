#!/bin/sh
# Builds, once, what the Windows programs link and ship, into a cache outside
# the checkout, each from Debian's source package at the version that this
# machine's Linux build uses:
#   $cache/gmp-mpfr  GMP and MPFR, static; MPFR thread-safe, for calc/ keeps
#                    its exponent range per thread
#   $cache/qt        Qt for MinGW: Core, Gui, Widgets and PrintSupport as DLLs
# where cache=${XDG_CACHE_HOME:-~/.cache}/zakresomat/mingw-w64, as
# cmake/mingw-w64.cmake expects. A later run finds them built and returns.
#
#   tools/windows/prefix.sh            GMP, MPFR and Qt
#   tools/windows/prefix.sh gmp-mpfr   GMP and MPFR alone (the batch tool)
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

for tool in $CC dpkg-source m4 ninja; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/deps.sh windows" >&2; exit 1; }
done

# The Debian source version of the package that gives a Linux library.
source_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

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

build_qt() {
  prefix=$cache/qt
  version=$(source_version qt6-base-dev)
  built "$prefix" "$version" && return
  rm -rf "$prefix"
  qt=$(unpack qt6-base "$version" qt6-base)
  # Built without OpenGL, Qt 6.4's Windows plugin still reaches for its
  # dynamic OpenGL loader in two places; guard them.
  window_cpp=$qt/src/plugins/platforms/windows/qwindowswindow.cpp
  sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' "$window_cpp"
  if grep -q '^#if QT_CONFIG(dynamicgl)$' "$window_cpp"; then
    echo "could not guard the OpenGL loader in $window_cpp" >&2
    exit 1
  fi
  # Only what the program uses: no network, SQL, D-Bus, XML, OpenGL or test
  # library, and no tablet events, whose Wintab headers Debian's source
  # leaves out. The third-party libraries Qt bundles stand in for the
  # system's, which MinGW has none of.
  rm -rf "$cache/qt-build"
  cmake -S "$qt" -B "$cache/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZAKRESOMAT_WINDOWS_CACHE="$cache" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF
  cmake --build "$cache/qt-build" -j "$jobs"
  # Stripped: the DLLs are shipped as they are installed here.
  cmake --install "$cache/qt-build" --strip
  echo "$version" > "$prefix/.version"
  rm -rf "$cache/qt-build"
}

build_gmp_mpfr
if [ "${1:-}" != gmp-mpfr ] && [ -z "${QT_MINGW_PREFIX:-}" ]; then
  build_qt
fi
