#!/bin/sh
# Start-up and memory of the program beside a bare Qt window, in a virtual
# X server of their own: the ratios of time to the shown main window and of
# peak memory (startup.py), the program again with a link file named on its
# command line, beside what one Calculate costs once the window is up
# (calculate.py), the report written by `zakresomat --report`, timed from
# start to exit beside the bare window's start-up, then the memory after every window has been opened once
# and a link saved and opened (after_use.py). A benchmark: it reports, it
# never fails.
#   bench/startup.sh path/to/build [runs]
build=${1:?path to the build folder}
runs=${2:-9}
here=$(dirname "$0")
if ! command -v xvfb-run >/dev/null 2>&1 || ! /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
  echo "start-up: skipped, needs xvfb, xauth and python3-xlib (sh tools/deps.sh bench)"
  exit 0
fi
# -noreset: the server outlives each program's last connection, which
# after_use.py's own connection may follow.
screen='-screen 0 1280x1024x24 -noreset'
# The recent files of the runs with a link go to a folder of the run's own.
XDG_CONFIG_HOME=$(mktemp -d) && export XDG_CONFIG_HOME
link=$(cd "$here/../docs/examples" && pwd)/link.zakres
report=$XDG_CONFIG_HOME/report.pdf
xvfb-run -a -s "$screen" /usr/bin/python3 "$here/startup.py" "$runs" \
  "bare=$build/bench/zakresomat-bare-qt" "zakresomat=$build/app/zakresomat" \
  "with-file=$build/app/zakresomat $link" \
  --to-exit "report=$build/app/zakresomat --report $report $link" ||
  echo "start-up: the comparison did not run"
xvfb-run -a -s "$screen" /usr/bin/python3 "$here/calculate.py" "$runs" "$build/app/zakresomat" ||
  echo "start-up: the Calculate yardstick did not run"
xvfb-run -a -s "$screen" /usr/bin/python3 "$here/after_use.py" 3 "$build/app/zakresomat" ||
  echo "start-up: the after-use run did not finish"
rm -rf "$XDG_CONFIG_HOME"
exit 0
