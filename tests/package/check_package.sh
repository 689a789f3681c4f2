#!/bin/bash
# Makes the Debian package of a build tree and checks it as an installer
# meets it: the computed dependencies, every file of the install layout,
# lintian's verdict, and the unpacked programs.
#
#   check_package.sh CPACK BUILD_DIR WORK_DIR APP_ID VERSION URL BUILT_CALC
set -euo pipefail
cpack=$1 build=$2 work=$3 id=$4 version=$5 url=$6 built_calc=$7

for tool in dpkg-deb dpkg-shlibdeps lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool not found (Debian packages dpkg-dev and lintian)"
    exit 0
  fi
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$work/zakresomat_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

# dpkg-shlibdeps found the libraries the programs link; none is written by
# hand. GMP comes with libmpfr6, since the programs call only MPFR.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for library in libqt6widgets6 libqt6printsupport6 libmpfr6 libstdc++6 libc6; do
  grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Homepage)" = "https://$url" ] || fail "Homepage is not https://$url"

# Exactly the files of the install layout, no more.
expected=$(sort <<LAYOUT
./usr/bin/zakresomat
./usr/bin/zakresomat-calc
./usr/share/applications/$id.desktop
./usr/share/metainfo/$id.metainfo.xml
./usr/share/mime/packages/$id.xml
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/man/man1/zakresomat.1.gz
./usr/share/man/man1/zakresomat-calc.1.gz
./usr/share/doc/zakresomat/copyright
./usr/share/doc/zakresomat/changelog.gz
LAYOUT
)
actual=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ {print $6}' | sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the package's files differ from the install layout (< expected, > packaged)"
fi

# Warnings fail as well: a packaging fault, or a man page that man cannot
# render cleanly, shows up as one.
lintian --fail-on error,warning --info "$deb" || fail "lintian reports an error or a warning"

root=$work/root
dpkg-deb -x "$deb" "$root"
calc=$root/usr/bin/zakresomat-calc
# The packaged tool names itself and this version.
answer=$("$calc" --version 2>&1) || fail "--version failed: $answer"
[[ $answer == *zakresomat-calc*"$version"* ]] || fail "--version says: $answer"

# The packaged, stripped tool computes the default link as the built one does.
LC_ALL=C "$calc" --separator , >"$work/packaged.txt" || fail "the packaged zakresomat-calc failed"
LC_ALL=C "$built_calc" --separator , >"$work/built.txt"
diff "$work/built.txt" "$work/packaged.txt" >&2 || fail "the packaged zakresomat-calc computes otherwise"

# The program announces the name of its installed desktop entry.
grep -qF "$id" "$root/usr/bin/zakresomat" || fail "zakresomat does not carry the ID $id"
echo "package $deb passed"
