"""Shared tools of the black-box tests: start kvintra.exe under Wine, read its windows, keys, screenshots."""
import argparse
import os
import subprocess
import sys
import tempfile
import time

import peread

WINE = "/usr/lib/wine/wine64"
# 32-bit programs need the 32-bit loader (here run by qemu-user); it shares the 64-bit wine server and prefix.
WINE32 = "/usr/lib/wine/wine"


def loader(exe):
    return WINE32 if peread.PeFile(exe).machine == peread.MACHINE_I386 else WINE


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--exe", required=True)
    p.add_argument("--probe", required=True)
    p.add_argument("--out", required=True)
    args, _ = p.parse_known_args()
    os.makedirs(args.out, exist_ok=True)
    return args


def wait_for(condition, timeout=15.0, step=0.1, what="condition"):
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


def holds_for(condition, seconds, step=0.1, what="condition"):
    """Checks that a condition stays true for a while: for what must not happen, such as an error box."""
    end = time.time() + seconds
    while time.time() < end:
        if not condition():
            raise AssertionError("no longer true: " + what)
        time.sleep(step)


class Window:
    def __init__(self, fields):
        self.hwnd = fields[0]
        self.cls = fields[1]
        self.text = fields[2]
        self.left, self.top, self.width, self.height = (int(v) for v in fields[3:7])
        self.visible = fields[7] == "1"
        self.client_left, self.client_top, self.client_width, self.client_height = (int(v) for v in fields[8:12])

    def __repr__(self):
        return "<%s %r %d,%d %dx%d %s>" % (self.cls, self.text, self.left, self.top, self.width, self.height,
                                           "visible" if self.visible else "hidden")


class Probe:
    def __init__(self, path):
        self.path = path

    def run(self, *args):
        # Output through a file, not a pipe: a Wine service started by this call would keep a pipe open.
        with tempfile.TemporaryFile() as out:
            subprocess.run([WINE, self.path] + [str(a) for a in args], stdin=subprocess.DEVNULL, stdout=out,
                           stderr=subprocess.DEVNULL, timeout=30)
            out.seek(0)
            return out.read().decode("cp1252")

    def windows(self):
        return [Window(line.split("\t")) for line in self.run("windows").splitlines() if line.count("\t") >= 11]

    def children(self, hwnd):
        return [Window(line.split("\t")) for line in self.run("children", hwnd).splitlines()
                if line.count("\t") >= 11]

    def menu(self):
        return [line.split("\t") for line in self.run("menu").splitlines()]

    def click(self, hwnd):
        self.run("click", hwnd)

    def send(self, hwnd, msg, wparam=0, lparam=0):
        return self.run("send", hwnd, msg, wparam, lparam).strip()


class App:
    """kvintra.exe running under Wine, found from outside."""

    def __init__(self, args):
        self.args = args
        self.probe = Probe(args.probe)
        self.proc = None

    @staticmethod
    def settings_path():
        return os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "kvintra.ini")

    def start(self, fresh_settings=True, display_at=(1025, 1)):
        if fresh_settings and os.path.isfile(self.settings_path()):
            os.remove(self.settings_path())
        wine = loader(self.args.exe)
        self.proc = subprocess.Popen([wine, self.args.exe], stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Under qemu, Wine's own start-up takes 5-10 s on an idle machine and a minute or more on a busy one.
        wait_for(lambda: self.panel_shown() and self.display_at(*display_at),
                 timeout=30 if wine == WINE else 300, what="control panel and placed display")
        return self

    def panel(self):
        for w in self.probe.windows():
            if w.cls == "KvintraControl" and w.text == "Kvintra":
                return w
        return None

    def panel_shown(self):
        # One reading: the window may go between two.
        p = self.panel()
        return p is not None and p.visible

    def display(self):
        for w in self.probe.windows():
            if w.cls == "KvintraControl" and w.text == "" and w.width > 700 and w.visible:
                return w
        return None

    def display_at(self, left, top):
        d = self.display()
        return d is not None and d.left == left and d.top == top

    def open_menu(self):
        # Another process cannot read a Wine menu's items, but its window shows that it is open.
        return [w for w in self.probe.windows() if w.cls == "#32768" and w.visible]

    def error_boxes(self):
        return [w for w in self.probe.windows() if w.cls == "#32770" and w.visible]

    def panel_children(self):
        return self.probe.children(self.panel().hwnd)

    def edits(self):
        return [w for w in self.panel_children() if w.cls.upper() == "EDIT"]

    def button(self, caption):
        for w in self.panel_children():
            if w.cls.upper() == "BUTTON" and w.text == caption:
                return w
        raise AssertionError("no button " + caption)

    def display_bands(self):
        return self.probe.children(self.display().hwnd)

    def quit(self):
        if self.proc is None:
            return
        if self.proc.poll() is None:
            panel = self.panel()
            if panel is not None:
                self.probe.click(self.button("Avsluta").hwnd)
            try:
                self.proc.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        self.proc = None


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True, timeout=30)


def click_at(x, y, button=1):
    # Without --sync: a synchronous move to where the pointer already is waits a long time for nothing.
    xdotool("mousemove", x, y, "sleep", "0.1", "click", button)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True, timeout=30)
    return Image(path)


class Image:
    """A screenshot's pixels, read through ImageMagick as binary PPM."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True, timeout=30).stdout
        parts = data.split(maxsplit=4)
        assert parts[0] == b"P6"
        self.width, self.height = int(parts[1]), int(parts[2])
        self.pixels = parts[4]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def column(self, x, y0, y1):
        return [self.pixel(x, y) for y in range(y0, y1)]


def runs(colours):
    """Consecutive runs of equal colours: [(colour, length), ...]."""
    result = []
    for c in colours:
        if result and result[-1][0] == c:
            result[-1][1] += 1
        else:
            result.append([c, 1])
    return [(c, n) for c, n in result]


def main(test):
    args = parse_args()
    app = App(args)
    try:
        test(app, args)
    except AssertionError as e:
        print("FAILED:", e)
        sys.exit(1)
    finally:
        app.quit()
    print("1 passed, 0 failed")


def free_display(n):
    while os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
        n += 1
    return n


class OwnDesktop:
    """A virtual desktop with other monitors, for the length of a with-block. Its Wine server needs a prefix of
    its own: the twin that the test command prepares beside the suite's prefix."""

    def __init__(self, screens):
        self.screens = screens
        self.prefix = os.environ["WINEPREFIX"] + "-twin"
        self.procs = []
        self.saved = {}

    def _display_up(self, display):
        return subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def __enter__(self):
        if not os.path.isfile(os.path.join(self.prefix, ".kvintra-prepared")):
            raise AssertionError("no prepared Wine prefix at %s: run the tests through scripts/test.sh" % self.prefix)
        outer = free_display(60)
        self.procs.append(subprocess.Popen(["Xvfb", ":%d" % outer, "-screen", "0", "3200x1200x24", "-nolisten",
                                            "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: self._display_up(":%d" % outer), what="Xvfb")
        inner = free_display(outer + 1)
        args = ["Xephyr", ":%d" % inner]
        for s in self.screens:
            args += ["-screen", s]
        args += ["+xinerama", "-extension", "RANDR", "-nolisten", "tcp"]
        self.procs.append(subprocess.Popen(args, env=dict(os.environ, DISPLAY=":%d" % outer),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: self._display_up(":%d" % inner), what="Xephyr")
        for key in ("DISPLAY", "WINEPREFIX"):
            self.saved[key] = os.environ.get(key)
        os.environ["DISPLAY"] = ":%d" % inner
        os.environ["WINEPREFIX"] = self.prefix
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["/usr/lib/wine/wineserver64", "-p"], **quiet)
        # The services start with the server, so that the program's first start is not slowed by them.
        subprocess.run([WINE, "wineboot"], timeout=120, **quiet)
        return self

    def __exit__(self, *exc):
        for flag in ("-k", "-w"):
            subprocess.run(["/usr/lib/wine/wineserver64", flag], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        for key, value in self.saved.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
        for p in reversed(self.procs):
            p.terminate()
            p.wait(timeout=10)
        return False


def write_settings(text):
    path = App.settings_path()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\r\n", encoding="cp1252") as f:
        f.write(text)
