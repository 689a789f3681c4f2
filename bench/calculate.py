"""What one Calculate costs the user, as a yardstick for opening a link file at start-up: the
settings accepted as they open (Ctrl+O, OK), then the time from Ctrl+L to the result view's first
paint of more than a hundred pixels' width (an X DamageNotify on the root window), the first
Calculate of the run, which decodes the result view's pictures as the opening of a file does. The
median of RUNS runs, in ms.

Usage, inside an X server without a window manager (xvfb-run), with the Debian python, which finds
python3-xlib:  calculate.py RUNS path/to/zakresomat"""
import select, statistics, subprocess, sys, time
from Xlib import X, XK, display
from Xlib.ext import damage, xtest

SETTLE = 0.3  # long enough for a window's first paint and its idle work


def wait(d, kind, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while d.pending_events():
            ev = d.next_event()
            if ev.type == kind and not getattr(ev, 'override', False):
                return ev.window
        time.sleep(0.005)
    sys.exit(f'calculate: no window {"shown" if kind == X.MapNotify else "closed"}')


def drain(d, seconds):
    time.sleep(seconds)
    d.sync()
    while d.pending_events():
        d.next_event()


def key(d, name, *mods):
    codes = [d.keysym_to_keycode(XK.string_to_keysym(m)) for m in mods]
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()


def once(command):
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.damage_query_version()
    root.damage_create(damage.DamageReportRawRectangles)
    d.sync()
    p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main = wait(d, X.MapNotify)
    drain(d, SETTLE)
    main.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    key(d, 'o', 'Control_L')  # the settings
    dialog = wait(d, X.MapNotify)
    drain(d, SETTLE)
    at = root.translate_coords(dialog, 208 + 45, 408 + 12)  # OK
    xtest.fake_input(d, X.MotionNotify, x=at.x, y=at.y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    wait(d, X.UnmapNotify)
    main.set_input_focus(X.RevertToParent, X.CurrentTime)
    drain(d, SETTLE)

    t0 = time.perf_counter()
    key(d, 'l', 'Control_L')  # Calculate
    painted = None
    while painted is None and time.perf_counter() - t0 < 20:
        if not d.pending_events():
            select.select([d.fileno()], [], [], 0.05)
        while d.pending_events():
            ev = d.next_event()
            if ev.type == d.extension_event.DamageNotify and ev.area.width > 100:
                painted = time.perf_counter() - t0
                break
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
