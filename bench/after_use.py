"""Memory after every window has been opened once, as a user opens them with the keyboard and
the mouse: the settings dialog on both pages (left with OK), Calculate, each of the seven antenna
sheets on each of its four pages, the About window, the planning window on both ends with
a distance typed, the note, and the link saved and opened again through the file dialogs (Qt's
own, in a folder of the run's, the recent files in a settings folder of its own). Prints the
resident memory then (VmRSS) and the peak (VmHWM), in MiB, as the median of RUNS runs.

Usage, inside an X server without a window manager (xvfb-run), with the Debian python, which
finds python3-xlib:  after_use.py RUNS path/to/zakresomat"""
import os, shutil, statistics, subprocess, sys, tempfile, time
import xdrive
from xdrive import X

SETTLE = 0.3  # long enough for a window's first paint and its idle work

# The antenna menu, as the keyboard walks it: Alt+K opens "Kalkulator", Right moves to
# "Anteny" with its first item ("Anteny kierunkowe") active; (submenu, item) count Down presses.
SHEETS = [(0, 0), (0, 1), (0, 2), (0, 3), (0, 4), (1, 0), (1, 1)]
PAGES = 4


class Session:
    def __init__(self, command):
        self.d = xdrive.watch()
        # A folder of its own for the link file and the recent files: the path is typed, so it
        # holds only letters, digits and the separators that type() knows.
        self.folder = tempfile.mkdtemp(prefix='zkbench')
        self.link = os.path.join(self.folder, 'lacze.zakres')
        environment = dict(os.environ, XDG_CONFIG_HOME=self.folder)
        self.p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  env=environment)

    def wait(self, kind):
        return xdrive.wait(self.d, kind, 'after_use')

    def focus(self, window):
        xdrive.focus(self.d, window)
        time.sleep(0.05)

    def settle(self):
        time.sleep(SETTLE)
        self.d.sync()

    def key(self, name, *mods):
        xdrive.key(self.d, name, *mods)
        time.sleep(0.05)

    def type(self, text):
        names = {'/': 'slash', '.': 'period', '-': 'minus', '_': 'underscore', ' ': 'space'}
        for c in text:
            name = names.get(c, c)
            if c == '_' or c.isupper():
                self.key(name, 'Shift_L')
            else:
                self.key(name)

    def click(self, window, x, y):
        xdrive.click(self.d, window, x, y)

    def memory(self):
        fields = dict(line.split(':', 1) for line in open(f'/proc/{self.p.pid}/status'))
        return (int(fields['VmRSS'].split()[0]) / 1024, int(fields['VmHWM'].split()[0]) / 1024)

    def end(self):
        self.p.terminate()
        self.p.wait()
        self.d.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def once(command):
    s = Session(command)
    main = s.wait(X.MapNotify)
    s.settle()

    s.focus(main)
    s.key('o', 'Control_L')  # the settings
    dialog = s.wait(X.MapNotify)
    s.settle()
    s.key('Tab', 'Control_L')  # page "Zestaw 02"
    s.settle()
    s.click(dialog, 208 + 45, 408 + 12)  # OK
    s.wait(X.UnmapNotify)
    s.settle()
    s.focus(main)
    s.key('l', 'Control_L')  # Calculate
    s.settle()

    for submenu, item in SHEETS:
        s.focus(main)
        s.key('k', 'Alt_L')
        s.key('Right')
        for _ in range(submenu):
            s.key('Down')
        s.key('Right')
        for _ in range(item):
            s.key('Down')
        s.key('Return')
        s.wait(X.MapNotify)
        s.settle()
        for _ in range(PAGES - 1):
            s.key('Right')  # the page tabs have the focus when a sheet opens
            s.settle()
        s.key('Escape')
        s.wait(X.UnmapNotify)
        s.settle()

    s.focus(main)
    s.key('a', 'Alt_L')  # About
    s.wait(X.MapNotify)
    s.settle()
    s.key('Escape')
    s.wait(X.UnmapNotify)
    s.settle()

    s.focus(main)
    s.key('k', 'Control_L')  # planning: made at this first opening
    s.wait(X.MapNotify)
    s.settle()
    s.key('Right')  # set 2's cable varies
    s.key('Tab')
    s.key('End')  # the chart's last length
    s.key('Tab')
    for digit in '5000':  # the distance, after the one it started with
        s.key(digit)
    s.settle()
    s.key('Escape')
    s.wait(X.UnmapNotify)
    s.settle()

    s.focus(main)
    s.key('p', 'Alt_L')  # Plik
    s.key('t')  # Notatka: made at this first opening
    s.wait(X.MapNotify)
    s.settle()
    s.type('dach hali b')
    s.key('Escape')
    s.wait(X.UnmapNotify)
    s.settle()

    # Zapisz with no file yet asks where; the name typed into Qt's file dialog, then Enter.
    for keys in (('s', 'Control_L'), ('o', 'Control_L', 'Shift_L')):
        s.focus(main)
        s.key(*keys)
        dialog = s.wait(X.MapNotify)
        s.settle()
        s.focus(dialog)
        s.type(s.link)
        s.key('Return')
        s.wait(X.UnmapNotify)
        s.settle()
    if not os.path.exists(s.link):
        sys.exit('after_use: the link was not saved')

    rss, peak = s.memory()
    s.end()
    return rss, peak


def main():
    runs, command = int(sys.argv[1]), sys.argv[2:]
    results = [once(command) for _ in range(runs)]
    print(f'after use: {statistics.median(r for r, _ in results):.1f} MiB resident, '
          f'{statistics.median(p for _, p in results):.1f} MiB peak')


main()
