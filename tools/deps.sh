#!/bin/sh
# Installs the Debian packages that building and testing need, and nothing
# else. As root: one `apt-get update`, then `apt-get install -y` of what is
# missing. Otherwise: prints the command that installs what is missing.
#
#   tools/deps.sh            build, run and test (the default)
#   tools/deps.sh fuzz       also clang and libFuzzer, for `make fuzz`
#   tools/deps.sh bench      also a virtual X server and python3-xlib, for `make bench`
set -eu

packages="cmake make g++ libmpfr-dev libgtest-dev libbenchmark-dev qt6-translations-l10n
qt6-base-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2 locales
binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev lintian poppler-utils time"
if [ "${1:-}" = fuzz ]; then
  packages="$packages clang-14 libclang-rt-14-dev"
fi
if [ "${1:-}" = bench ]; then
  packages="$packages xvfb xauth python3-xlib"
fi

missing=""
for p in $packages; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends $missing
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
  exit 1
fi
