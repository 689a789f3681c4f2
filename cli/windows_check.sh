#!/bin/sh
# Checks zakresomat-calc.exe, as `make windows` builds it, under Wine against
# the Linux build: the same bytes on a batch of varied links (LF line ends),
# the distance fields among them, on a batch of site pairs all over the
# globe (the path's length and azimuths, which GeographicLib computes with
# the system's sines and arc tangents), a 0x1A byte read as data, a
# non-ASCII argument refused as on Linux, the Polish decimal separator from
# the regional settings, and link files saved and read alike, sites and
# all. `make windows-check` runs it; it needs wine64 (tools/deps.sh
# windows). CI does not run it.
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
. "$top/cli/check_inputs.sh"
fail=0
check() {
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}

write_links > links.txt
"$wine" "$exe" --batch --separator . < links.txt > windows.txt || true
"$linux" --batch --separator . < links.txt > linux.txt || true
check "the same bytes as Linux on $(wc -l < links.txt) links" "$(md5sum < windows.txt)" "$(md5sum < linux.txt)"

write_sites > sites.txt
"$wine" "$exe" --batch --separator . < sites.txt > windows_sites.txt || true
"$linux" --batch --separator . < sites.txt > linux_sites.txt || true
check "the same bytes as Linux on $(wc -l < sites.txt) site pairs" \
  "$(md5sum < windows_sites.txt)" "$(md5sum < linux_sites.txt)"
paths=$(grep -c '°' linux_sites.txt || true)
apart=$(grep -c ' apart: ' linux_sites.txt || true)
check "of which $paths with a path and $apart too far apart" \
  "$([ "$paths" -gt 10000 ] && [ "$apart" -gt 0 ] && echo both)" both
# Wine reads the arguments in the locale's character set, ASCII for a
# locale it lacks, so these are ASCII.
check "two sites with the Polish separator" \
  "$(LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 "$wine" "$exe" lat1=52,2297 lon1=21,0122 \
     "lat2=52d14'17\"N" lon2=21,0250 | tail -n 3)" \
  "$("$linux" --separator , lat1=52,2297 lon1=21,0122 "lat2=52d14'17\"N" lon2=21,0250 |
     tail -n 3)"

printf 'length1=2\nlength1=3 \032 x=1\nlength1=4\nlength1=5\n' > substitute.txt
check "a 0x1A byte is data" "$("$wine" "$exe" --batch --separator . < substitute.txt | md5sum)" \
  "$("$linux" --batch --separator . < substitute.txt | md5sum)"

check "a non-ASCII gain is refused" "$("$wine" "$exe" antenna1=9 gain1=½ | tail -n 1)" \
  "$("$linux" antenna1=9 gain1=½ | tail -n 1)"

check "the Polish separator" "$(LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 "$wine" "$exe" | tail -n 1)" \
  "Strata na kablu i złączu, zestaw 2: 1,74 dBi"
# Link files with gains and coordinates that no short decimal text holds:
# saved with the same bytes, and read back to the same doubles, which the
# file written again from what was read shows (the shortest number names
# one double).
alike=$(link_files_alike "$linux" "$wine" "$exe")
check "link files saved and read alike (${alike% *} links)" "${alike#* }" yes
"$wine" "$exe" --save here1.zakres --force length1=7
check "--save --force replaces a file" "$(grep -c '"length1": 7' here1.zakres)" 1

exit $fail
