#!/bin/sh
# Links per second of `zakresomat-calc --batch` on one core, reading a file
# of 400,000 varied links: every device, cable, length and antenna, typed
# gains too. With a second tool (for example a build of an earlier commit)
# both run in turn, interleaved, and the ratio of their rates is the figure
# that the machine's load cannot move much.
#   bench/batch_rate.sh path/to/zakresomat-calc [path/to/reference-zakresomat-calc]
#   LINKS=400000 RUNS=7 bench/batch_rate.sh ...
set -eu
tool=${1:?path to zakresomat-calc}
reference=${2:-}
count=${LINKS:-400000}
runs=${RUNS:-5}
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

# Links per second of one run of $1: by the processor time it took where
# GNU time is there (other work on the machine then counts less), by the
# clock otherwise.
timer=/usr/bin/time
rate() {
  if [ -x "$timer" ]; then
    seconds=$( { $pin $timer -f "%U %S" "$1" --batch --separator . < "$links" > /dev/null; } 2>&1 |
               tail -n 1 | awk '{ print $1 + $2 }')
  else
    start=$(date +%s.%N)
    $pin "$1" --batch --separator . < "$links" > /dev/null || true
    end=$(date +%s.%N)
    seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')
  fi
  awk -v n="$count" -v s="$seconds" 'BEGIN { printf "%.0f", (s > 0 ? n / s : 0) }'
}

best=0
best_ref=0
for run in $(seq "$runs"); do
  r=$(rate "$tool")
  [ "$r" -gt "$best" ] && best=$r
  if [ -n "$reference" ]; then
    q=$(rate "$reference")
    [ "$q" -gt "$best_ref" ] && best_ref=$q
    echo "run $run: $count links, $r links/s; reference $q links/s"
  else
    echo "run $run: $count links, $r links/s"
  fi
done
echo "best: $best links/s"
if [ -n "$reference" ]; then
  echo "reference best: $best_ref links/s"
  awk -v a="$best" -v b="$best_ref" 'BEGIN { printf "ratio: %.2f\n", a / b }'
fi
