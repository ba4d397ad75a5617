"""A desktop with a Wine server on it, for as long as a command or a test needs one: the commands' session on the
build tree's prefix, and a test's own desktop with other monitors on the prefix's twin."""
import os
import signal
import subprocess

from . import prefix, wine
from .console import say
from .desktop import TWO_MONITORS, VirtualDesktop
from .tree import PREFIX


def start_wine(server, managed=False):
    """The server's prefix (the build tree's) for every Wine start from here on, prepared first if need be, and
    the server with its services running on its display. Only a real desktop has a window manager."""
    wine.use_prefix(server.prefix)
    prefix.ensure_prepared(server.prefix, server.display)
    say("Starting Wine and its services (a few seconds)")
    server.start()
    server.manage_windows(managed)


def stop_quietly(*parts):
    """Stops what was started, in order, each part whatever the one before did; a second Ctrl+C waits."""
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    for stop in parts:
        try:
            stop()
        except Exception as e:  # the next part is stopped all the same
            print("While stopping: %s" % e)


def interrupt_on_terminate():
    """A termination ends a command as Ctrl+C does: through its clean-up."""
    def interrupt(*_):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, interrupt)


def run_command(command, cwd=None, stdout=None, stderr=None):
    """Runs a command on the session's desktop to its end, its output to the terminal or to the file given; its
    exit code, 130 if interrupted. Ctrl+C in the terminal reaches the command too: the session waits for it to
    wind down before it stops itself."""
    proc = subprocess.Popen(command, cwd=cwd, stdout=stdout, stderr=stderr)
    try:
        return proc.wait()
    except KeyboardInterrupt:
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        try:
            proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            proc.terminate()
            proc.wait()
        return 130


class Session:
    """For the benchmark and soak commands and the black-box tests run by hand: the run's settings file set aside
    (each test starts from one of its own making) and put back at the end, a virtual two-monitor desktop and a
    Wine server on it, all exported to the programs started meanwhile, and everything stopped at the end. By
    default on the build tree's prefix and the suite's two monitors. (The test suite under CTest has its
    desktops from harness.fixtures.)"""

    def __init__(self, on_prefix=PREFIX, screens=TWO_MONITORS):
        self.prefix = on_prefix
        self.screens = screens

    def __enter__(self):
        interrupt_on_terminate()
        self.desktop = self.server = None
        prefix.set_aside_settings(self.prefix)
        try:
            say("Starting a virtual two-monitor desktop (a second)")
            self.desktop = VirtualDesktop(self.screens)
            self.desktop.start()
            os.environ["DISPLAY"] = self.desktop.display
            self.server = wine.Server(self.prefix, self.desktop.display)
            start_wine(self.server)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        stop_quietly(*[part.stop for part in (self.server, self.desktop) if part],
                     lambda: prefix.put_back_settings(self.prefix))
        return False


class OwnDesktop:
    """A virtual desktop with other monitors, for the length of a with-block of a test. Its Wine server needs a
    prefix of its own: the twin of the test's prefix, which the fixtures (or the session) prepare."""

    def __init__(self, screens):
        self.screens = screens
        self.saved = {}

    def __enter__(self):
        twin = prefix.twin_of(os.environ["WINEPREFIX"])
        if prefix.prepared_for(twin) is None:
            raise AssertionError("no prepared Wine prefix at %s: run the tests through CTest or pytest" % twin)
        self.saved = {key: os.environ.get(key) for key in ("DISPLAY", "WINEPREFIX")}
        self.desktop = VirtualDesktop(self.screens, first_display=60)
        self.server = None
        try:
            self.desktop.start()
            os.environ.update(DISPLAY=self.desktop.display, WINEPREFIX=twin)
            self.server = wine.Server(twin, self.desktop.display).start(timeout=120)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.server:
            self.server.stop()
        for key, value in self.saved.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
        self.desktop.stop()
        return False
