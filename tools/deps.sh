#!/bin/sh
# Installs the Debian packages that building and testing need, and nothing
# else. As root: one `apt-get update`, then `apt-get install -y` of what is
# missing. Otherwise: prints the command that installs what is missing.
#
#   tools/deps.sh            build, run and test (the default)
#   tools/deps.sh fuzz       also clang and libFuzzer, for `make fuzz`
#   tools/deps.sh bench      also python3-xlib, for `make bench`
#   tools/deps.sh aarch64    also the arm64 cross compiler, arm64 MPFR and GeographicLib,
#                            and qemu-user, for cli/aarch64_check.sh
#   tools/deps.sh windows    also mingw-w64, NSIS, Wine, a window manager and OCR, for
#                            `make windows` and `make windows-check`, and Debian's
#                            source lines, from which GMP, MPFR and Qt are built
set -eu

packages="cmake make g++ libmpfr-dev nlohmann-json3-dev libgeographiclib-dev geographiclib-tools libgtest-dev libbenchmark-dev qt6-translations-l10n
qt6-base-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2 locales
binutils-mingw-w64-x86-64 desktop-file-utils shared-mime-info appstream dpkg-dev lintian
poppler-utils time clang-format git xvfb xauth"
if [ "${1:-}" = fuzz ]; then
  packages="$packages clang-14 libclang-rt-14-dev"
fi
if [ "${1:-}" = bench ]; then
  packages="$packages python3-xlib"
fi
# libgeographiclib-dev is for one architecture at a time: the arm64 build
# takes this machine's headers and arm64's library (cmake/aarch64-linux-gnu.cmake).
if [ "${1:-}" = aarch64 ]; then
  packages="$packages g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgeographiclib23:arm64"
fi
if [ "${1:-}" = windows ]; then
  packages="$packages g++-mingw-w64-x86-64-posix dpkg-dev m4 ninja-build nsis wine64
xvfb xauth openbox xdotool imagemagick tesseract-ocr tesseract-ocr-pol"
fi

# `apt-get source` needs a deb-src line for the suites the binary packages
# come from. Debian 12 keeps them in debian.sources (deb822) or sources.list.
need_sources=""
if [ "${1:-}" = windows ] &&
   ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_sources=yes
fi

# The arm64 packages need dpkg to know the architecture.
need_arch=""
if [ "${1:-}" = aarch64 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  need_arch=yes
fi

# Installed for this machine's own architecture (or for none, as headers
# and fonts are): asked for by its bare name, dpkg-query answers for every
# architecture installed, run together where libgmp-dev:arm64 stands beside
# libgmp-dev:amd64. A name with its architecture (libmpfr-dev:arm64) is
# asked for with that one.
native=$(dpkg --print-architecture)
missing=""
for p in $packages; do
  case $p in
    *:*) arch=${p#*:} ;;
    *) arch=$native ;;
  esac
  status=$(dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$p" 2>/dev/null |
             awk -v arch="$arch" '$1 == arch || $1 == "all" { print $2; exit }')
  [ "$status" = installed ] || missing="$missing $p"
done
[ -z "$missing" ] && [ -z "$need_sources" ] && [ -z "$need_arch" ] && exit 0

# The deb-src twins of the machine's own Debian lines: the same mirrors and
# suites, in whichever of apt's two formats the machine uses.
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  add_sources="sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > /etc/apt/sources.list.d/zakresomat-src.sources"
else
  add_sources="sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/zakresomat-src.list"
fi
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  [ -z "$need_sources" ] || sh -c "$add_sources"
  [ -z "$need_arch" ] || dpkg --add-architecture arm64
  apt-get update
  [ -z "$missing" ] && exit 0
  apt-get install -y --no-install-recommends $missing
else
  if [ -n "$need_sources" ]; then
    echo "apt has no deb-src line, which building GMP, MPFR and Qt for Windows needs. Add one with:" >&2
    echo "  sudo sh -c \"$add_sources\"" >&2
  fi
  if [ -n "$need_arch" ]; then
    echo "dpkg does not know arm64. Add it with:" >&2
    echo "  sudo dpkg --add-architecture arm64" >&2
  fi
  if [ -n "$missing" ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
  fi
  exit 1
fi
