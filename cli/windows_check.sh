#!/bin/sh
# Checks zakresomat-calc.exe, as `make windows` builds it, under Wine against
# the Linux build: the same bytes on a batch of varied links (LF line ends),
# the distance fields among them, a 0x1A byte read as data, a non-ASCII
# argument refused as on Linux, the Polish decimal separator from the
# regional settings, and link files saved and read alike. `make windows-check` runs it; it needs wine64
# (tools/deps.sh windows). CI does not run it.
#   cli/windows_check.sh path/to/linux/zakresomat-calc path/to/zakresomat-calc.exe
set -eu
linux=$(realpath "${1:?path to the Linux zakresomat-calc}")
exe=$(realpath "${2:?path to zakresomat-calc.exe}")
top=$(cd "$(dirname "$0")/.." && pwd)
work=$top/build/windows-check/calc
mkdir -p "$work"
cd "$work"

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || { echo "missing wine64: run tools/deps.sh windows" >&2; exit 1; }

export WINEPREFIX="$top/build/windows-check/wine" WINEDEBUG=-all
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
# Link files with gains that no short decimal text holds: saved with the
# same bytes, and read back to the same doubles, which the file written
# again from what was read shows (the shortest number names one double).
links=0
links_alike=yes
while read -r words; do
  links=$((links + 1))
  rm -f "linux$links.zakres" "windows$links.zakres" "back$links.zakres"
  # shellcheck disable=SC2086 # the words are split on purpose
  "$linux" --separator . --save "linux$links.zakres" $words
  # shellcheck disable=SC2086
  "$wine" "$exe" --separator . --save "windows$links.zakres" $words
  "$wine" "$exe" --link "linux$links.zakres" --save "back$links.zakres"
  cmp -s "linux$links.zakres" "windows$links.zakres" || links_alike=no
  cmp -s "linux$links.zakres" "back$links.zakres" || links_alike=no
  [ "$("$wine" "$exe" --separator , --link "linux$links.zakres" | md5sum)" = \
    "$("$linux" --separator , --link "windows$links.zakres" | md5sum)" ] || links_alike=no
done <<LINKS
antenna1=9 gain1=0.1 antenna2=9 gain2=0.30000000000000004 distance=1500
antenna1=9 gain1=1e-300 antenna2=9 gain2=1.7976931348623157E308
antenna1=9 gain1=-0 antenna2=9 gain2=4.9406564584124654e-324 device1=none cable2=none
antenna1=9 gain1=2.2250738585072009e-308 antenna2=9 gain2=9007199254740993
antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2
LINKS
check "link files saved and read alike ($links links)" "$links_alike" yes
"$wine" "$exe" --save linux1.zakres --force length1=7
check "--save --force replaces a file" "$(grep -c '"length1": 7' linux1.zakres)" 1

exit $fail
