"""What one Calculate costs the user, as a yardstick for opening a link file at start-up: the
settings accepted as they open (Ctrl+O, OK), then the time from Ctrl+L to the result view's first
paint of more than a hundred pixels' width (an X DamageNotify on the root window), the first
Calculate of the run, which decodes the result view's pictures as the opening of a file does. The
median of RUNS runs, in ms.

Usage, inside an X server without a window manager (xvfb-run), with the Debian python, which finds
python3-xlib:  calculate.py RUNS path/to/zakresomat"""
import statistics, subprocess, sys, time
import xdrive
from xdrive import X, drain, focus, key

SETTLE = 0.3  # long enough for a window's first paint and its idle work


def once(command):
    d = xdrive.watch(paints=True)
    p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main = xdrive.wait(d, X.MapNotify, 'calculate')
    drain(d, SETTLE)
    focus(d, main)
    key(d, 'o', 'Control_L')  # the settings
    dialog = xdrive.wait(d, X.MapNotify, 'calculate')
    drain(d, SETTLE)
    xdrive.click(d, dialog, 208 + 45, 408 + 12)  # OK
    xdrive.wait(d, X.UnmapNotify, 'calculate')
    focus(d, main)
    drain(d, SETTLE)

    t0 = time.perf_counter()
    key(d, 'l', 'Control_L')  # Calculate
    _, painted = xdrive.painted(d, t0)
    p.terminate()
    p.wait()
    d.close()
    if painted is None:
        sys.exit('calculate: the result view was never painted')
    return painted * 1000


def main():
    runs, command = int(sys.argv[1]), sys.argv[2:]
    times = [once(command) for _ in range(runs)]
    print(f'calculate: {statistics.median(times):.1f} ms from Ctrl+L to the result view\'s paint')


main()
