#!/usr/bin/env bash
# The soak benchmark: kvintra.exe for some minutes (default 10) under the operator's mixed load on the virtual
# desktop; prints the number shown against the number expected and the process's resources, and their growth.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
source scripts/desktop.sh
kv_ensure_packages
kv_build windows-x64 kvintra kvprobe
kv_start_measuring_session
kv_say "Soaking for $minutes minutes: a line per round, then the figures"
python3 - "$minutes" "$PWD" <<'PYTHON'
import os
import subprocess
import sys
import time
from types import SimpleNamespace

minutes, root = float(sys.argv[1]), sys.argv[2]
sys.path.insert(0, os.path.join(root, "tests", "blackbox"))
import kvtest  # noqa: E402

build = os.path.join(root, "build", "windows-x64")
args = SimpleNamespace(exe=os.path.join(build, "kvintra.exe"), probe=os.path.join(build, "kvprobe.exe"),
                       out=os.path.join(build, "soak"))
os.makedirs(args.out, exist_ok=True)
WM_CLOSE = 0x0010
FIELDS = ("GDI objects", "USER objects", "handles", "threads", "private KiB", "peak private KiB",
          "working set KiB", "peak working set KiB")


def text_lines(shot, menu):
    """The menu's lines of dark text, top to bottom, as (top, bottom)."""
    lines = []
    for y in range(menu.top + 1, menu.top + menu.height - 1):
        if any(max(shot.pixel(x, y)) < 100 for x in range(menu.left + 3, menu.left + menu.width - 3)):
            # Accents and descenders leave a blank row or two inside one line.
            if lines and y - lines[-1][1] <= 3:
                lines[-1][1] = y
            else:
                lines.append([y, y])
    return lines


def linux_private(pid):
    """The process's resident private memory in KiB, from Linux, where Wine gives no private bytes."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            if key == "RssAnon":
                return int(value.split()[0])
    return 0


class Soak:
    def __init__(self, app):
        self.app = app
        self.expected = 0
        self.changes = 0
        self.counts = {}
        # Found once by its caption: while the program pauses for a flash it cannot tell its caption.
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
        kvtest.wait_for(lambda: self.shown() == str(self.expected), timeout=60,
                        what="%d on the display" % self.expected)

    def panel_window(self):
        return kvtest.wait_for(lambda: [w for w in self.app.probe.windows() if w.hwnd == self.panel],
                               what="the control panel")[0]

    def panel_shown(self):
        return self.panel_window().visible

    def field(self, hwnd):
        return kvtest.wait_for(lambda: [w for w in self.app.probe.children(self.panel) if w.hwnd == hwnd],
                               what="a field of the control panel")[0]

    def click_field(self, hwnd):
        w = self.field(hwnd)
        kvtest.click_at(w.left + w.width - 4, w.top + w.height // 2)

    def show_panel(self):
        if not self.panel_shown():
            self.tray_click(1)
            kvtest.wait_for(self.panel_shown, what="the panel shown from the tray")

    def tray_icon(self):
        for w in self.app.probe.windows():
            if w.cls == "__winex11_standalone_tray" and w.visible:
                icons = [c for c in self.app.probe.children(w.hwnd) if c.cls == "__winex11_tray_icon"]
                if icons:
                    return icons[-1]
        return None

    def tray_click(self, button):
        icon = kvtest.wait_for(self.tray_icon, what="the tray icon")
        subprocess.run(["xdotool", "search", "--name", "Wine System Tray", "windowraise"], timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        kvtest.xdotool("mousemove", 600, 700)
        kvtest.click_at(icon.left + icon.width // 2, icon.top + icon.height // 2, button)
        # Two clicks closer than the double-click time would make one double-click.
        time.sleep(0.7)

    def hot_keys(self, raises, lowers):
        self.show_panel()
        self.click_field(self.hall)
        keys = ["super+Home"] * raises + ["super+End"] * lowers
        kvtest.xdotool("key", "--delay", "40", *keys)
        for key in keys:
            self.expected = self.expected + 1 if key == "super+Home" else max(0, self.expected - 1)
        self.changes += len(keys)
        self.settle()
        self.count("hot-key presses")

    def type_texts(self):
        self.show_panel()
        for hwnd in (self.hall, self.label):
            self.click_field(hwnd)
            kvtest.xdotool("key", "End")
            kvtest.xdotool("type", "--delay", "30", " soak")
            kvtest.xdotool("key", "--delay", "30", *["BackSpace"] * 5)
        self.count("typing in the two texts")

    def type_number(self, value):
        self.show_panel()
        self.click_field(self.number)
        kvtest.xdotool("key", "End")
        kvtest.xdotool("key", "--delay", "30", *["BackSpace"] * 8)
        kvtest.xdotool("type", "--delay", "30", str(value))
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
            kvtest.wait_for(lambda: self.app.display() and (self.app.display().left,
                                                           self.app.display().top) != before,
                            what="the display on the other monitor")
        self.count("monitor switches (two each)")

    def hide_and_show(self):
        self.show_panel()
        self.app.probe.run("post", self.panel, WM_CLOSE, 0, 0)
        kvtest.wait_for(lambda: not self.panel_shown(), what="the panel hidden")
        self.show_panel()
        self.count("panel hidden and shown")

    def tray_menu(self):
        # Opened, then "Öka med 1", its second line of text, chosen with the mouse (keys do not reach it here).
        self.tray_click(3)
        menu = kvtest.wait_for(self.app.open_menu, what="the tray menu")[0]
        time.sleep(0.3)  # drawn
        shot = kvtest.screenshot(os.path.join(args.out, "menu.png"))
        top, bottom = text_lines(shot, menu)[1]
        kvtest.click_at(menu.left + menu.width // 2, (top + bottom) // 2)
        self.expected += 1
        self.changes += 1
        self.settle()
        self.count("tray menu raises")

    def second_start(self):
        proc = subprocess.Popen([kvtest.loader(args.exe), args.exe], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        proc.wait(timeout=30)
        kvtest.wait_for(self.panel_shown, what="the panel shown by a second start")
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
        self.settle()
        values = [int(v) for v in self.app.probe.run("resources", self.panel).split()]
        values = values[:4] + [v // 1024 for v in values[4:]]
        # Wine answers 0 for the private bytes; Linux knows the process's own resident memory.
        if values[4] == 0:
            values[4] = linux_private(self.app.proc.pid)
        return values


def report(soak, samples, rounds, elapsed):
    print("Soak: %.1f minutes, %d rounds, %d number changes" % (elapsed / 60, rounds, soak.changes))
    print("  " + ", ".join("%s %d" % (k, v) for k, v in soak.counts.items()))
    shown = soak.shown()
    print("Number: shown %s, expected %d: %s" % (shown, soak.expected,
                                                 "exact" if shown == str(soak.expected) else "WRONG"))
    print("%-22s %10s %10s %10s %10s %10s" % ("", "start", "1 min", "end", "growth", "after 1 min"))
    start, minute, end = samples
    for i, name in enumerate(FIELDS):
        print("%-22s %10d %10d %10d %+10d %+10d" % (name, start[i], minute[i], end[i], end[i] - start[i],
                                                   end[i] - minute[i]))
    return shown == str(soak.expected)


app = kvtest.App(args)
try:
    app.start()
    soak = Soak(app)
    began = time.time()
    samples = [soak.sample()]
    print("Start: " + ", ".join("%s %d" % kv for kv in zip(FIELDS, samples[0])), flush=True)
    rounds = 0
    while time.time() - began < minutes * 60:
        soak.round(rounds)
        rounds += 1
        now = soak.sample()
        print("Round %d, %.1f min: " % (rounds, (time.time() - began) / 60) +
              ", ".join("%s %d" % kv for kv in list(zip(FIELDS, now))[:5]), flush=True)
        if len(samples) == 1 and time.time() - began >= 60:
            samples.append(soak.sample())
    if len(samples) == 1:
        samples.append(samples[0])
    samples.append(soak.sample())
    exact = report(soak, samples, rounds, time.time() - began)
finally:
    app.quit()
sys.exit(0 if exact else 1)
PYTHON
