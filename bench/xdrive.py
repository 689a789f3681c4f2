"""Watching and driving programs in an X server, as the start-up and after-use benchmarks do:
the windows that are shown and closed, the first paint, and keys and clicks as a user gives them
(XTEST). Needs python3-xlib, which the Debian python finds."""
import select, sys, time
from Xlib import X, XK, display
from Xlib.ext import damage, xtest


def watch(paints=False):
    """A connection that hears every top-level window shown or closed and, with paints, every
    drawing on the screen, one event per rectangle drawn."""
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    if paints:
        # The server answers a client that has not asked for the extension's version with errors.
        d.damage_query_version()
        root.damage_create(damage.DamageReportRawRectangles)
    d.sync()
    return d


def wait(d, kind, who, timeout=20):
    """The next top-level window (menus excluded) that is mapped or unmapped."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while d.pending_events():
            ev = d.next_event()
            if ev.type == kind and not getattr(ev, 'override', False):
                return ev.window
        time.sleep(0.005)
    sys.exit(f'{who}: no window {"shown" if kind == X.MapNotify else "closed"}')


def drain(d, seconds):
    """Lets the programs work for a while, and forgets what they did meanwhile."""
    time.sleep(seconds)
    d.sync()
    while d.pending_events():
        d.next_event()


def painted(d, t0, shown=True, timeout=20):
    """Seconds from t0 to the first drawing of more than a hundred pixels' width after a window
    was shown (with shown=False, after the first window that maps from now on); also the time
    it was shown. None for either that did not happen within timeout seconds."""
    shown_at = t0 if shown else None
    while time.perf_counter() - t0 < timeout:
        if not d.pending_events():
            select.select([d.fileno()], [], [], 0.05)
        while d.pending_events():
            ev = d.next_event()
            if ev.type == X.MapNotify and shown_at is None:
                shown_at = time.perf_counter()
            elif (ev.type == d.extension_event.DamageNotify and shown_at is not None
                  and ev.area.width > 100):
                return shown_at - t0, time.perf_counter() - t0
    return (None if shown_at is None else shown_at - t0), None


def key(d, name, *mods):
    """A key with its modifiers held, by the keysym names ('o', 'Control_L', 'Return')."""
    codes = [d.keysym_to_keycode(XK.string_to_keysym(m)) for m in mods]
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()


def click(d, window, x, y):
    """The left button at (x, y) of the window."""
    at = d.screen().root.translate_coords(window, x, y)
    xtest.fake_input(d, X.MotionNotify, x=at.x, y=at.y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()


def focus(d, window):
    """Without a window manager nobody gives the keyboard to a window: take it there."""
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
