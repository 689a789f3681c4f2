#!/bin/sh
# Time and peak memory of `zakresomat-calc --batch` on inputs no link file
# reaches: one line of 10^8 bytes between two good ones, the same at half
# the length (time must halve with it: linear, not quadratic), and 10^7
# lines. Each must stay under 32 MiB of peak memory. The long lines go
# through a pipe, so their time is mostly the writer's; what matters is
# that twice the bytes take about twice the time, where a search that
# starts over at every block would take four times.
#   bench/batch_limits.sh path/to/zakresomat-calc
set -eu
tool=${1:?path to zakresomat-calc}
limit_kib=32768
timer=/usr/bin/time
[ -x "$timer" ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
fail=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# run NAME INPUT-COMMAND: feeds the command's output to the tool.
run() {
  name=$1
  shift
  stats=$( { "$@" | $timer -f "%e %M" "$tool" --batch --separator . > "$out"; } 2>&1 | tail -n 1)
  seconds=${stats% *}
  kib=${stats#* }
  lines=$(wc -l < "$out")
  verdict=ok
  [ "$kib" -le "$limit_kib" ] || { verdict="OVER $limit_kib KiB"; fail=1; }
  echo "$name: ${seconds} s, peak ${kib} KiB, $lines answers: $verdict"
}

long_line() {
  echo "length1=2"
  head -c "$1" /dev/zero | tr '\0' x
  echo
  echo "length1=3"
}

run "one line of 5x10^7 bytes" long_line 50000000
shorter=$seconds
run "one line of 10^8 bytes" long_line 100000000
awk -v a="$seconds" -v b="$shorter" 'BEGIN { printf "time for twice the bytes: %.2f times as long\n", (b > 0 ? a / b : 0) }'
grep -q "the line is longer than 65536 bytes" "$out" || { echo "the long line was not refused"; fail=1; }

many_lines() { yes "antenna2=2 length2=16" | head -n 10000000; }
run "10^7 lines" many_lines
exit $fail
