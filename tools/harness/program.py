"""kvintra.exe under Wine, driven and read from outside as its operator meets it: start and end, the control
panel, the display, the tray icon and menus, keys and clicks."""
import os
import subprocess
import time

from . import prefix, wine
from .colours import display_colour
from .pictures import menu_lines, screenshot
from .probe import Probe
from .waiting import wait_for

WM_CLOSE = 0x0010
# Flags and key code of RegisterHotKey for Windows key + Home.
MOD_WIN, VK_HOME = 0x0008, 0x24
# Both windows of ours are of this class: the control panel with its caption, the display without one.
CLASS = "KvintraControl"
# The control panel's caption, by which it is found; a program busy in a paint or a flash tells none.
CAPTION = "Kvintra"
# Longer than the double-click time, so that two clicks on the tray icon stay two clicks.
BETWEEN_CLICKS = 0.7
# The number band's background at rest; a flash turns it white.
RESTING = display_colour("kRestingNumberBack")
# A spot of the desktop that no window covers: the panel and the tray sit higher, the display on monitor 2.
EMPTY_DESKTOP = (600, 700)


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True, timeout=30)


def click_at(x, y, button=1):
    # Without --sync: a synchronous move to where the pointer already is waits a long time for nothing.
    xdotool("mousemove", x, y, "sleep", "0.1", "click", button)


def click(window, button=1):
    """A click in the middle of a window."""
    click_at(*window.middle, button)


class Holder:
    """Another program (hotkeyholder.exe) that holds Windows key + Home, as Explorer does on Windows, and counts
    the presses that reach it."""

    def __init__(self, path, out):
        self.log_path = os.path.join(out, "hotkeyholder.log")
        # A file, not a pipe: a Wine service that this start brings up would keep a pipe open.
        self.log = open(self.log_path, "w")
        self.proc = wine.start(path, MOD_WIN, VK_HOME, stdout=self.log)
        wait_for(lambda: self.lines(), timeout=60, what="the holder's answer")
        assert self.lines()[0] == "held", self.lines()

    def lines(self):
        with open(self.log_path) as f:
            return f.read().split()

    def presses(self):
        return self.lines().count("pressed")

    def close(self):
        self.proc.kill()
        self.proc.wait()
        self.log.close()


class Menu:
    """An open menu as the screen shows it: its window and its lines (kind, top, bottom), see menu_lines."""

    def __init__(self, window, lines):
        self.window = window
        self.lines = lines

    def kinds(self):
        return [kind for kind, _top, _bottom in self.lines]

    def choose(self, index):
        """Clicks the line of text at this index of all lines."""
        kind, top, bottom = self.lines[index]
        assert kind == "text", self.lines
        click_at(self.window.left + self.window.width // 2, (top + bottom) // 2)


class App:
    """kvintra.exe running under Wine, found from outside."""

    def __init__(self, exe, probe, own_session=False, log=None):
        self.exe = exe
        self.probe = Probe(probe)
        self.own_session = own_session
        # A file for what the program says, with Wine's errors and its exceptions, each start's after the last.
        self.log = log
        self.proc = None
        self.panel_hwnd = None

    def start(self, fresh_settings=True, display_at=(1025, 1), timeout=None):
        """Starts the program (from no settings file, unless told otherwise) and waits until its control panel
        shows and its display is in place (at display_at, or anywhere if that is None)."""
        path = prefix.settings_file()
        if fresh_settings and os.path.isfile(path):
            os.remove(path)
        self.launch()
        return self.wait_started(display_at, timeout)

    def launch(self):
        """Starts the program and goes on at once; its output goes to the log where there is one."""
        if self.log is None:
            self.proc = wine.start(self.exe, own_session=self.own_session)
        else:
            with open(self.log, "a") as log:
                log.write("== %s: %s started\n" % (time.strftime("%H:%M:%S"), self.exe))
                log.flush()
                self.proc = wine.start(self.exe, own_session=self.own_session, log=log)
        return self.proc

    def wait_started(self, display_at=(1025, 1), timeout=None):
        """Waits until the started program's control panel shows and its display is in place."""
        self.panel_hwnd = None
        if timeout is None:
            timeout = wine.patience(self.exe, 30)
        placed = (lambda: self.display_at(*display_at)) if display_at else self.display
        wait_for(lambda: self.panel_shown() and placed(), timeout=timeout, what="control panel and placed display")
        # The display is placed during the panel's first paint, which goes on to show it there and to move the
        # panel: the panel tells its caption only once that paint is over and everything stands in its place.
        wait_for(lambda: self.panel_caption() == CAPTION, timeout=timeout, what="the program answering")
        return self

    def start_another(self, timeout):
        """Starts another copy, which must end by itself within the timeout; its exit code."""
        proc = wine.start(self.exe)
        try:
            return proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            raise AssertionError("the second start did not end")

    def quit(self, timeout=15):
        """Ends the program as its operator does, with "Avsluta", so that it writes its settings file; kills it
        if it has not left within the timeout. Whether it left by itself."""
        left = True
        if self.proc is not None and self.proc.poll() is None:
            # A reading can miss the panel or its caption while the program is busy: a few tries, and a program
            # whose button is never found is ended the hard way below.
            try:
                self.probe.click(wait_for(lambda: self.find_button("Avsluta"), timeout=5, what='"Avsluta"').hwnd)
            except AssertionError:
                pass
            try:
                self.proc.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
                left = False
        self.proc = None
        self.panel_hwnd = None
        return left

    def panel(self):
        """The control panel, found by its caption once and then by its handle: while the program pauses for a
        flash it cannot tell its caption."""
        windows = self.probe.windows()
        if self.panel_hwnd is not None:
            return next((w for w in windows if w.hwnd == self.panel_hwnd), None)
        found = next((w for w in windows if w.cls == CLASS and w.text == CAPTION), None)
        if found is not None:
            self.panel_hwnd = found.hwnd
        return found

    def panel_caption(self):
        """The panel's caption as it answers now: "" while its program is busy."""
        p = self.panel()
        return p.text if p is not None else ""

    def panel_shown(self):
        # One reading: the window may go between two.
        p = self.panel()
        return p is not None and p.visible

    def hide_panel(self):
        """As its close box does."""
        self.probe.post(self.panel().hwnd, WM_CLOSE)

    def panel_children(self):
        return self.probe.children(self.panel().hwnd)

    def edits(self):
        return [w for w in self.panel_children() if w.cls.upper() == "EDIT"]

    def control_text(self, control):
        """A control of the panel read again: its text, or "" while the program sleeps through a flash and
        cannot answer."""
        return self.probe.child(self.panel().hwnd, control.hwnd).text

    def find_button(self, caption):
        """The panel's button with this caption, or None while the panel or the caption cannot be read."""
        panel = self.panel()
        if panel is None:
            return None
        return next((w for w in self.probe.children(panel.hwnd) if w.cls.upper() == "BUTTON" and w.text == caption),
                    None)

    def button(self, caption):
        found = self.find_button(caption)
        if found is None:
            raise AssertionError("no button " + caption)
        return found

    def displays(self):
        return [w for w in self.probe.windows() if w.cls == CLASS and w.text == "" and w.width > 700 and w.visible]

    def display(self):
        shown = self.displays()
        return shown[0] if shown else None

    def display_at(self, left, top):
        d = self.display()
        return d is not None and d.left == left and d.top == top

    def display_bands(self):
        """The display's bands in the order they were made: hall name, number, sponsor line, label."""
        return self.probe.children(self.display().hwnd)

    def number_at_rest(self, path):
        """A screenshot (saved at path) if it shows the number band at rest, its resting background at its corner
        after the flash of the last change; else None."""
        number = self.display_bands()[1]
        shot = screenshot(path)
        return shot if shot.pixel(number.left + 3, number.top + 3) == RESTING else None

    def error_boxes(self):
        return [w for w in self.probe.windows() if w.cls == "#32770" and w.visible]

    def open_menu(self):
        """The open menu's window, or None. Another process cannot read a Wine menu's items, but its window
        shows that it is open."""
        return next((w for w in self.probe.windows() if w.cls == "#32768" and w.visible), None)

    def read_menu(self, path):
        """The open menu, read from screenshots (saved at path) once drawn: two in a row show the same lines."""
        window = wait_for(self.open_menu, what="the menu")
        seen = []

        def drawn():
            seen.append(menu_lines(screenshot(path), window))
            return len(seen) > 1 and seen[-1] and seen[-1] == seen[-2]

        wait_for(drawn, what="the menu drawn")
        return Menu(window, seen[-1])

    def tray_icons(self):
        """Wine's stand-alone tray window (there is no desktop tray here) shows a child window per icon."""
        for w in self.probe.windows():
            if w.cls == "__winex11_standalone_tray" and w.visible:
                return [c for c in self.probe.children(w.hwnd) if c.cls == "__winex11_tray_icon"]
        return []

    def click_tray_icon(self, button):
        """Clicks the icon added last; two clicks want BETWEEN_CLICKS between them to stay two."""
        icon = wait_for(self.tray_icons, what="the tray icon")[-1]
        # Nothing may cover the icon where the pointer clicks.
        subprocess.run(["xdotool", "search", "--name", "Wine System Tray", "windowraise"], timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A synchronous move to where the pointer already is would wait for a motion that never comes.
        xdotool("mousemove", *EMPTY_DESKTOP)
        click(icon, button)
