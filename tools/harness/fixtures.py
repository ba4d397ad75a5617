"""The suite's desktops under CTest: its fixtures start and stop them, and CTest hands each test one of them.

The build tree lists its desktops in desktops.json, CTest's resource file (tests/CMakeLists.txt writes it). A
test that needs a desktop asks for one (RESOURCE_GROUPS desktops:1), so CTest runs at most that many such tests
at once, each alone on its desktop, and tells it which one (CTEST_RESOURCE_GROUP_0_DESKTOPS=id:2,slots:1);
harness.on_desktop then runs the test in that desktop's environment. A desktop is a virtual two-monitor desktop
(two X servers), a Wine prefix (the build tree's own for desktop 1, a copy of it for each other one, and for each
a twin for the tests that bring monitors of their own) and a Wine server with its services on it.

Three fixtures, each a setup and a cleanup test, each step run as python3 -m harness.fixtures <step>:
- desktops: start-desktops and stop-desktops, the X servers; each desktop's environment goes into
  desktops/<id>.env in the build tree, its X servers' process ids into desktops/<id>.pids;
- prefix, on the desktops: prepare-prefix (the build tree's prefix made if need be, the run's settings file set
  aside, the copies and twins made anew) and put-back-settings;
- wine, on both: start-wine and stop-wine, a Wine server on each desktop's prefix and display.
A run that did not end (Ctrl+C in CTest, which then runs no cleanup) leaves its desktops running: the next
start-desktops ends them first.
"""
import json
import os
import signal
import sys
import threading
import time

from . import prefix, wine
from .console import say
from .desktop import DISPLAY_OFFSET, TWO_MONITORS, VirtualDesktop
from .tree import BUILD, PREFIX

RESOURCES = os.path.join(BUILD, "desktops.json")
STATE = os.path.join(BUILD, "desktops")
# What CTest tells a test about the desktop it holds, and what the test's environment then says.
ALLOCATED = "CTEST_RESOURCE_GROUP_0_DESKTOPS"
DESKTOP = "KVINTRA_DESKTOP"
# Each desktop looks for free display numbers from its own: desktops that start at once do not meet.
FIRST_DISPLAY, DISPLAYS_APART = 40, 100


def desktop_ids():
    with open(RESOURCES) as f:
        return [d["id"] for d in json.load(f)["local"][0]["desktops"]]


def prefix_of(desktop):
    return PREFIX if desktop == "1" else "%s-%s" % (PREFIX, desktop)


def allocated():
    """The id of the desktop that CTest gave the running test, or None."""
    given = os.environ.get(ALLOCATED, "")
    fields = dict(part.split(":", 1) for part in given.split(",") if ":" in part)
    return fields.get("id")


def _state(desktop, kind):
    return os.path.join(STATE, "%s.%s" % (desktop, kind))


def read_environment(desktop):
    """A running desktop's environment, or None when it is not running."""
    try:
        with open(_state(desktop, "env")) as f:
            return dict(line.rstrip("\n").split("=", 1) for line in f if line.strip())
    except FileNotFoundError:
        return None


def _write_environment(desktop, display):
    offset = DISPLAYS_APART * (int(desktop) - 1)
    values = dict(wine.environment(prefix_of(desktop)), DISPLAY=display)
    values.update({DISPLAY_OFFSET: str(offset), DESKTOP: desktop})
    with open(_state(desktop, "env"), "w") as f:
        f.writelines("%s=%s\n" % item for item in sorted(values.items()))


def _running():
    """The desktops that a run has started and not stopped: (id, environment)."""
    if not os.path.isdir(STATE):
        return []
    names = sorted(n[:-len(".env")] for n in os.listdir(STATE) if n.endswith(".env"))
    return [(d, env) for d, env in ((d, read_environment(d)) for d in names) if env]


def _each(step, items):
    """Runs step(item) for every item at once, as each mostly waits on its servers; the first failure raised."""
    failures = []

    def run(item):
        try:
            step(item)
        except BaseException as e:  # carried to the caller's thread
            failures.append(e)

    threads = [threading.Thread(target=run, args=(item,)) for item in items]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if failures:
        raise failures[0]


def _end_process(pid, name):
    """Ends one of the X servers that a run started, if that process still is one."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            if name.encode() not in f.read():
                return
        os.kill(pid, signal.SIGTERM)
    except (FileNotFoundError, ProcessLookupError):
        return
    end = time.time() + 10
    while _alive(pid) and time.time() < end:
        time.sleep(0.05)
    if _alive(pid):
        os.kill(pid, signal.SIGKILL)


def _alive(pid):
    """Whether the process runs: an ended one may wait for its parent to collect it."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def _stop_desktop(desktop):
    try:
        with open(_state(desktop, "pids")) as f:
            pids = [int(p) for p in f.read().split()]
    except FileNotFoundError:
        pids = []
    # The inner server first: the outer one holds it.
    for pid, name in reversed(list(zip(pids, ("Xvfb", "Xephyr")))):
        _end_process(pid, name)
    for kind in ("env", "pids"):
        if os.path.exists(_state(desktop, kind)):
            os.remove(_state(desktop, kind))


def _stop_wine(item):
    desktop, env = item
    wine.Server(env["WINEPREFIX"], env["DISPLAY"]).stop()


def end_left_over():
    """Ends what a run that did not end left running: its Wine servers and desktops; puts back the settings."""
    left = _running()
    if left:
        say("Ending the desktops that a run left running (%s)" % ", ".join(d for d, _ in left))
        _each(_stop_wine, left)
        _each(_stop_desktop, [d for d, _ in left])
        put_back_settings()


def start_desktops():
    end_left_over()
    os.makedirs(STATE, exist_ok=True)
    ids = desktop_ids()

    def start(desktop):
        first = FIRST_DISPLAY + DISPLAYS_APART * (int(desktop) - 1)
        screens = VirtualDesktop(TWO_MONITORS, first_display=first)
        try:
            screens.start()
        except BaseException:
            screens.stop()
            raise
        with open(_state(desktop, "pids"), "w") as f:
            f.write(" ".join(str(p) for p in screens.pids) + "\n")
        _write_environment(desktop, screens.display)

    try:
        _each(start, ids)
    except BaseException:
        stop_desktops()
        raise
    print("%d virtual two-monitor desktops: %s" % (len(ids), ", ".join(
        "%s on %s" % (d, env["DISPLAY"]) for d, env in _running())))


def stop_desktops():
    _each(_stop_desktop, [d for d, _ in _running()])


def prepare_prefix():
    """The build tree's prefix, made where it is missing (on the first desktop), the run's settings file set
    aside, and each desktop's copy and twin made anew from it."""
    first = read_environment(desktop_ids()[0])
    wine.use_prefix(PREFIX)
    prefix.set_aside_settings(PREFIX)
    prefix.ensure_prepared(PREFIX, first["DISPLAY"])
    for desktop in desktop_ids():
        if prefix_of(desktop) != PREFIX:
            prefix.make_copy(PREFIX, prefix_of(desktop))
        prefix.make_copy(PREFIX, prefix.twin_of(prefix_of(desktop)))
    print("Wine prefixes: %s, each with its twin" % ", ".join(prefix_of(d) for d in desktop_ids()))


def put_back_settings():
    prefix.put_back_settings(PREFIX)


def start_wine():
    running = _running()
    wine.use_prefix(PREFIX)

    def start(item):
        _desktop, env = item
        server = wine.Server(env["WINEPREFIX"], env["DISPLAY"])
        server.start(timeout=120)
        server.manage_windows(False)

    try:
        _each(start, running)
    except BaseException:
        stop_wine()
        raise
    print("A Wine server on each desktop's prefix: %d" % len(running))


def stop_wine():
    _each(_stop_wine, _running())


def listing_environment():
    """For CTest listing a test program's tests when it starts, before any fixture: the build tree's prefix, made
    first on a desktop of its own if need be (said on the error output, which the listing does not read)."""
    widths = prefix.prepared_for(PREFIX)
    if widths is None or ("i386" not in widths and wine.wine32_runs()):
        stdout, sys.stdout = sys.stdout, sys.stderr
        wine.use_prefix(PREFIX)
        screens = VirtualDesktop()
        try:
            screens.start()
            prefix.ensure_prepared(PREFIX, screens.display)
        finally:
            screens.stop()
            sys.stdout = stdout
    return wine.environment(PREFIX)


STEPS = {"end-left-over": end_left_over, "start-desktops": start_desktops, "stop-desktops": stop_desktops,
         "prepare-prefix": prepare_prefix, "put-back-settings": put_back_settings, "start-wine": start_wine,
         "stop-wine": stop_wine}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in STEPS:
        sys.exit("usage: python3 -m harness.fixtures %s" % "|".join(STEPS))
    STEPS[sys.argv[1]]()
