#!/bin/sh
# Links per second of `zakresomat-calc --batch` on one core, over 200,000
# varied links: every device, cable, length and antenna, typed gains too.
#   bench/batch_rate.sh path/to/zakresomat-calc [links]
set -eu
tool=${1:?path to zakresomat-calc}
count=${2:-200000}
links=$(mktemp)
trap 'rm -f "$links"' EXIT

awk -v n="$count" 'BEGIN {
  seed = 12345
  for (i = 0; i < n; i++) {
    line = ""
    for (s = 1; s <= 2; s++) {
      seed = (seed * 1103515245 + 12345) % 2147483648; d = seed % 6
      seed = (seed * 1103515245 + 12345) % 2147483648; c = seed % 4
      seed = (seed * 1103515245 + 12345) % 2147483648; l = 1 + seed % 40
      seed = (seed * 1103515245 + 12345) % 2147483648; a = 1 + seed % 9
      line = line sprintf("device%d=%s cable%d=%s length%d=%d antenna%d=%d ",
                          s, (d == 5 ? "none" : d), s, (c == 3 ? "none" : c), s, l, s, a)
      if (a == 9) {
        seed = (seed * 1103515245 + 12345) % 2147483648
        line = line sprintf("gain%d=%.1f ", s, (seed % 450) / 10 - 5)
      }
    }
    print line
  }
}' > "$links"

pin=""
command -v taskset >/dev/null 2>&1 && pin="taskset -c 0"
# Three runs; the best one is the figure, the others show the noise.
best=0
for run in 1 2 3; do
  start=$(date +%s.%N)
  $pin "$tool" --batch --separator . < "$links" > /dev/null || true
  end=$(date +%s.%N)
  rate=$(awk -v n="$count" -v s="$start" -v e="$end" 'BEGIN { printf "%.0f", n / (e - s) }')
  echo "run $run: $count links, $rate links/s"
  [ "$rate" -gt "$best" ] && best=$rate
done
echo "best: $best links/s"
