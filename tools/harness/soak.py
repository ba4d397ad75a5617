"""The soak benchmark (scripts/soak.sh [minutes], after its build): kvintra.exe for some minutes under the
operator's mixed load on the session's desktop; prints the number shown against the number expected and the
process's resources, and their growth. Exits non-zero when the number is wrong."""
import os
import sys
import time

from .console import say
from .program import BETWEEN_CLICKS, App, click_at, xdotool
from .session import Session
from .tree import BUILD, built
from .waiting import wait_for

# The figures by their labels, as the probe's resources name them; the memory ones in KiB.
FIGURES = (("GDI objects", "gdi_objects"), ("USER objects", "user_objects"), ("handles", "handles"),
           ("threads", "threads"), ("private KiB", "private_bytes"), ("peak private KiB", "peak_private_bytes"),
           ("working set KiB", "working_set"), ("peak working set KiB", "peak_working_set"))
IN_BYTES = {"private_bytes", "peak_private_bytes", "working_set", "peak_working_set"}


def linux_private(pid):
    """The process's resident private memory in KiB, from Linux, where Wine gives no private bytes."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            if key == "RssAnon":
                return int(value.split()[0])
    return 0


class Soak:
    def __init__(self, app, out):
        self.app = app
        self.out = out
        self.expected = 0
        self.changes = 0
        self.counts = {}
        self.panel = app.panel().hwnd
        edits = {w.text: w.hwnd for w in app.edits() if w.visible}
        self.hall, self.number, self.label = edits["Vallbrinke Rackethall"], edits["0"], edits["Aktuellt kvintra"]
        self.blink_button = app.button("Blinka kvintra").hwnd
        self.switch_button = app.button("Byt skärm").hwnd

    def count(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    def shown(self):
        """The number on the display; None while the program pauses for a flash and cannot answer."""
        bands = self.app.display_bands()
        return bands[1].text if len(bands) > 1 else None

    def settle(self):
        wait_for(lambda: self.shown() == str(self.expected), timeout=60, what="%d on the display" % self.expected)

    def click_field(self, hwnd):
        w = wait_for(lambda: self.app.probe.child(self.panel, hwnd), what="a field of the control panel")
        click_at(w.left + w.width - 4, w.top + w.height // 2)

    def show_panel(self):
        if not self.app.panel_shown():
            self.tray_click(1)
            wait_for(self.app.panel_shown, what="the panel shown from the tray")

    def tray_click(self, button):
        self.app.click_tray_icon(button)
        time.sleep(BETWEEN_CLICKS)

    def hot_keys(self, raises, lowers):
        self.show_panel()
        self.click_field(self.hall)
        keys = ["super+Home"] * raises + ["super+End"] * lowers
        xdotool("key", "--delay", "40", *keys)
        for key in keys:
            self.expected = self.expected + 1 if key == "super+Home" else max(0, self.expected - 1)
        self.changes += len(keys)
        self.settle()
        self.count("hot-key presses")

    def type_texts(self):
        self.show_panel()
        for hwnd in (self.hall, self.label):
            self.click_field(hwnd)
            xdotool("key", "End")
            xdotool("type", "--delay", "30", " soak")
            xdotool("key", "--delay", "30", *["BackSpace"] * 5)
        self.count("typing in the two texts")

    def type_number(self, value):
        self.show_panel()
        self.click_field(self.number)
        xdotool("key", "End")
        xdotool("key", "--delay", "30", *["BackSpace"] * 8)
        xdotool("type", "--delay", "30", str(value))
        self.expected = value
        self.changes += 1
        self.settle()
        self.count("numbers typed")

    def blink(self):
        self.show_panel()
        self.app.probe.click(self.blink_button)
        time.sleep(1.8)
        self.settle()
        self.count("blinks")

    def switch_monitors(self):
        self.show_panel()
        for _ in range(2):
            before = (self.app.display().left, self.app.display().top)
            self.app.probe.click(self.switch_button)
            wait_for(lambda: self.app.display() and (self.app.display().left, self.app.display().top) != before,
                     what="the display on the other monitor")
        self.count("monitor switches (two each)")

    def hide_and_show(self):
        self.show_panel()
        self.app.hide_panel()
        wait_for(lambda: not self.app.panel_shown(), what="the panel hidden")
        self.show_panel()
        self.count("panel hidden and shown")

    def tray_menu(self):
        # Opened, then "Öka med 1", its second line of text, chosen with the mouse (keys do not reach it here).
        self.tray_click(3)
        self.app.read_menu(os.path.join(self.out, "menu.png")).choose(1)
        self.expected += 1
        self.changes += 1
        self.settle()
        self.count("tray menu raises")

    def second_start(self):
        self.app.start_another(timeout=30)
        wait_for(self.app.panel_shown, what="the panel shown by a second start")
        self.count("second starts")

    def round(self, n):
        self.hot_keys(raises=6, lowers=2)
        self.type_texts()
        if n % 2 == 0:
            self.blink()
        self.type_number(100 + n % 50)
        if n % 3 == 0:
            self.switch_monitors()
        self.hide_and_show()
        self.tray_menu()
        if n % 5 == 0:
            self.second_start()
        self.hot_keys(raises=1, lowers=4)

    def sample(self):
        """The figures in the order of FIGURES."""
        self.settle()
        resources = self.app.probe.resources(self.panel)
        values = [getattr(resources, name) // (1024 if name in IN_BYTES else 1) for _label, name in FIGURES]
        # Wine answers 0 for the private bytes; Linux knows the process's own resident memory.
        if resources.private_bytes == 0:
            values[4] = linux_private(self.app.proc.pid)
        return values


def figures(values, count=len(FIGURES)):
    return ", ".join("%s %d" % (label, v) for (label, _name), v in list(zip(FIGURES, values))[:count])


def report(soak, samples, rounds, elapsed):
    print("Soak: %.1f minutes, %d rounds, %d number changes" % (elapsed / 60, rounds, soak.changes))
    print("  " + ", ".join("%s %d" % (k, v) for k, v in soak.counts.items()))
    shown = soak.shown()
    print("Number: shown %s, expected %d: %s" % (shown, soak.expected,
                                                 "exact" if shown == str(soak.expected) else "WRONG"))
    print("%-22s %10s %10s %10s %10s %10s" % ("", "start", "1 min", "end", "growth", "after 1 min"))
    start, minute, end = samples
    for i, (label, _name) in enumerate(FIGURES):
        print("%-22s %10d %10d %10d %+10d %+10d" % (
            label, start[i], minute[i], end[i], end[i] - start[i], end[i] - minute[i]))
    return shown == str(soak.expected)


def soak_for(minutes):
    out = os.path.join(BUILD, "soak")
    os.makedirs(out, exist_ok=True)
    app = App(built("kvintra.exe"), built("kvprobe.exe"))
    try:
        app.start()
        soak = Soak(app, out)
        began = time.time()
        samples = [soak.sample()]
        print("Start: " + figures(samples[0]), flush=True)
        rounds = 0
        while time.time() - began < minutes * 60:
            soak.round(rounds)
            rounds += 1
            print("Round %d, %.1f min: " % (rounds, (time.time() - began) / 60) + figures(soak.sample(), 5),
                  flush=True)
            if len(samples) == 1 and time.time() - began >= 60:
                samples.append(soak.sample())
        if len(samples) == 1:
            samples.append(samples[0])
        samples.append(soak.sample())
        return report(soak, samples, rounds, time.time() - began)
    finally:
        app.quit()


def main(argv):
    minutes = float(argv[0]) if argv else 10
    with Session():
        say("Soaking for %g minutes: a line per round, then the figures" % minutes)
        try:
            return 0 if soak_for(minutes) else 1
        except KeyboardInterrupt:
            return 130


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
