"""The virtual desktop: an Xephyr with its monitors side by side, inside an Xvfb, on display numbers that are free."""
import os
import subprocess

from .waiting import wait_for

# The suite's desktop: a 1024 x 768 primary and a 1280 x 1024 monitor to its right.
TWO_MONITORS = ("1024x768", "1280x1024")
# Added to every display number a test looks from: the suite's desktops, and the tests on them that bring monitors
# of their own, search apart, so that none takes a number another has just found free.
DISPLAY_OFFSET = "KVINTRA_DISPLAY_OFFSET"
# Display numbers tried in turn when another run takes the one found free before its server is up.
TRIES = 5


def free_display(n):
    while os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
        n += 1
    return n


def display_up(display):
    return subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


class VirtualDesktop:
    """Plain Xvfb puts every screen at 0,0; Xephyr lays its screens side by side, and with RANDR off Wine sees
    each as a monitor. The X servers run in sessions of their own, so that Ctrl+C in the terminal reaches only
    the command, which then ends the program in order."""

    def __init__(self, screens=TWO_MONITORS, first_display=40):
        self.screens = screens
        self.first_display = first_display + int(os.environ.get(DISPLAY_OFFSET, "0"))
        self.display = None
        self.procs = []

    def _start(self, display, command, env=None):
        """Starts one X server; False if it ended at once: another run took its number since it was found free."""
        proc = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        self.procs.append(proc)
        wait_for(lambda: proc.poll() is not None or display_up(display), timeout=15, what="X display " + display)
        return proc.poll() is None

    def _start_free(self, first, command, env=None):
        """An X server on the first free display number from first on; its number."""
        n = first
        for _ in range(TRIES):
            n = free_display(n)
            if self._start(":%d" % n, command(":%d" % n), env):
                return n
            self.procs.pop()
            n += 1
        raise AssertionError("no X server started on displays %d to %d" % (first, n))

    def start(self):
        sizes = [tuple(int(v) for v in s.split("x")) for s in self.screens]
        outer = self._start_free(self.first_display, lambda d: ["Xvfb", d, "-screen", "0", "%dx%dx24" % (
            sum(w for w, _ in sizes) + 96, max(h for _, h in sizes) + 76), "-nolisten", "tcp"])
        screens = [arg for s in self.screens for arg in ("-screen", s)]
        inner = self._start_free(outer + 1, lambda d: ["Xephyr", d] + screens + [
            "+xinerama", "-extension", "RANDR", "-nolisten", "tcp"], env=dict(os.environ, DISPLAY=":%d" % outer))
        self.display = ":%d" % inner
        return self

    @property
    def pids(self):
        return [p.pid for p in self.procs]

    def stop(self):
        for p in reversed(self.procs):
            p.terminate()
        for p in reversed(self.procs):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        self.procs = []
