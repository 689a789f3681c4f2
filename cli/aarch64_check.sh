#!/bin/sh
# Checks zakresomat-calc cross-built for 64-bit ARM Linux
# (cmake/aarch64-linux-gnu.cmake) under qemu-user against this machine's
# build: the same bytes on the varied links and the site pairs of
# cli/check_inputs.sh, with '.' and ',' as the separator, and link files
# saved alike and read back. There GeographicLib is Debian's arm64 build,
# whose compiler fuses a multiply and an add into one rounding where the
# x86-64 build rounds twice: its last bits differ, and the rounding of the
# texts must hide it. It needs tools/deps.sh aarch64. CI does not run it.
#   cli/aarch64_check.sh path/to/zakresomat-calc path/to/aarch64/zakresomat-calc
set -eu
host=$(realpath "${1:?path to this machine's zakresomat-calc}")
arm=$(realpath "${2:?path to the aarch64 zakresomat-calc}")
top=$(cd "$(dirname "$0")/.." && pwd)
work=$top/build/aarch64-check
mkdir -p "$work"
cd "$work"

qemu=$(command -v qemu-aarch64) || {
  echo "missing qemu-aarch64: run tools/deps.sh aarch64" >&2
  exit 1
}
. "$top/cli/check_inputs.sh"
fail=0
check() {
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi
}

write_links > links.txt
write_sites > sites.txt
for separator in . ,; do
  for input in links sites; do
    "$qemu" "$arm" --batch --separator "$separator" < "$input.txt" > arm.txt || true
    "$host" --batch --separator "$separator" < "$input.txt" > host.txt || true
    check "the same bytes on $(wc -l < "$input.txt") $input with '$separator'" \
      "$(md5sum < arm.txt)" "$(md5sum < host.txt)"
  done
done

alike=$(link_files_alike "$host" "$qemu" "$arm")
check "link files saved and read alike (${alike% *} links)" "${alike#* }" yes

exit $fail
