#!/bin/sh
# Builds zakresomat-calc for Windows with mingw-w64 and checks it under Wine
# against the Linux build: the same bytes on a batch of varied links (LF
# line ends), the distance fields among them, a 0x1A byte read as data, a non-ASCII argument refused as on
# Linux, and the Polish decimal separator from the regional settings. GMP
# and MPFR (thread-safe) are built from Debian's source packages. Needs the
# Debian packages g++-mingw-w64-x86-64-posix, wine64, dpkg-dev and m4, and
# deb-src lines for apt; CI does not run it.
#   cli/windows_check.sh path/to/linux/zakresomat-calc
set -eu
linux=$(realpath "${1:?path to the Linux zakresomat-calc}")
top=$(cd "$(dirname "$0")/.." && pwd)
work=$top/build/windows
prefix=$work/prefix
mkdir -p "$work"
cd "$work"

for tool in x86_64-w64-mingw32-g++-posix dpkg-source m4; do
  command -v "$tool" >/dev/null || { echo "missing $tool: see the comment at the top" >&2; exit 1; }
done
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || { echo "missing wine64" >&2; exit 1; }
export CC=x86_64-w64-mingw32-gcc-posix

if [ ! -f "$prefix/lib/libmpfr.a" ]; then
  [ -d gmp-source ] || { apt-get source gmp && mv gmp-*/ gmp-source; }
  [ -d mpfr-source ] || { apt-get source mpfr4 && mv mpfr4-*/ mpfr-source; }
  # Debian's GMP source leaves out doc/, which configure still names.
  sed -i 's| doc/Makefile | |' gmp-source/configure
  sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' gmp-source/Makefile.in
  (cd gmp-source && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
     --enable-static --disable-shared && make -j2 && make install)
  # Thread-safe, as Debian builds it: calc/ keeps its exponent range per thread.
  (cd mpfr-source && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
     --with-gmp="$prefix" --enable-static --disable-shared --enable-thread-safe &&
     make -j2 && make install)
fi

cat > toolchain.cmake <<EOT
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
EOT
cmake -S "$top" -B build -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DZAKRESOMAT_GUI=OFF -DBUILD_TESTING=OFF -DZAKRESOMAT_BENCH=OFF
cmake --build build -j2 --target zakresomat-calc
exe=$work/build/cli/zakresomat-calc.exe

export WINEPREFIX="$work/wine" WINEDEBUG=-all
fail=0
check() {
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}

awk 'BEGIN {
  for (i = 0; i < 20000; i++) {
    printf "device1=%d cable1=%d length1=%d antenna1=%d device2=%d cable2=%d length2=%d antenna2=%d\n",
           i % 5, i % 3, 1 + i % 40, 1 + i % 8, (i / 5) % 5, (i / 3) % 3, 1 + (i / 40) % 40, 1 + (i / 8) % 8
  }
  # The rate, Fresnel radius and clearance height at distances from 1 m to
  # 100 km, every other one within 4 km, where the rates still differ.
  for (i = 0; i < 2000; i++) {
    d = (i == 0 ? 100000 : 1 + (i * 7919) % (i % 2 ? 4000 : 100000))
    printf "antenna1=%d antenna2=%d length2=%d distance=%d\n", 1 + i % 8, 1 + (i / 8) % 8, 1 + i % 40, d
  }
  print "antenna1=9 gain1=126.5 antenna2=9 gain2=127 cable1=2 cable2=2 length1=2 length2=2"
  print "antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2"
}' > links.txt
"$wine" "$exe" --batch --separator . < links.txt > windows.txt || true
"$linux" --batch --separator . < links.txt > linux.txt || true
check "the same bytes as Linux on $(wc -l < links.txt) links" "$(md5sum < windows.txt)" "$(md5sum < linux.txt)"

printf 'length1=2\nlength1=3 \032 x=1\nlength1=4\nlength1=5\n' > substitute.txt
check "a 0x1A byte is data" "$("$wine" "$exe" --batch --separator . < substitute.txt | md5sum)" \
  "$("$linux" --batch --separator . < substitute.txt | md5sum)"

check "a non-ASCII gain is refused" "$("$wine" "$exe" antenna1=9 gain1=½ | tail -n 1)" \
  "$("$linux" antenna1=9 gain1=½ | tail -n 1)"

check "the Polish separator" "$(LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 "$wine" "$exe" | tail -n 1)" \
  "Strata na kablu i złączu, zestaw 2: 1,74 dBi"
exit $fail
