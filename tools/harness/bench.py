"""The start-up benchmark after its build (scripts/bench.sh): startup_bench.exe on a desktop of its own, timing
kvintra.exe beside the minimal program, of the 64-bit build or (argument x86) of the 32-bit one. Then, here, the
time from Windows key + Home to the flash on the screen beside the minimal program painting on the same hot key,
and for the 64-bit build the idle CPU from the kernel's exact run times (Wine's own thread times count in 10 ms
ticks). All the goals come in one block at the end."""
import os
import statistics
import sys
import tempfile
import time

from . import wine
from .console import say
from .probe import Probe
from .program import App
from .session import Session, run_command
from .tree import ROOT, built
from .waiting import wait_for
from .xscreen import XScreen

# The display goes to the second monitor: a full-HD one, the players' usual screen, and the width on which the
# sponsor line's CPU is judged.
SCREENS = ("1024x768", "1920x1080")
DISPLAY_WIDTH = 1918  # the second monitor less the display's margin
DISPLAY_AT = (1025, 1)
# The idle CPU: each program started once a round, the programs in turns, and read over one spell once it has
# settled; a slow moment of the machine then falls on all of them alike.
SETTLE_S, ROUNDS, SPELL_S = 5, 3, 10
QUIET_S = 1.5  # as between the benchmark's runs: the desktop clears up after an ended program
IDLE_GOAL = 0.5  # per cent of a core
FLOOR_GOAL = 1.10
IDLE_ROWS = (
    ("kvintra with the sponsor line", "kvintra.exe", ()),
    ("minimal moving the line, one DC kept: the floor", "minimal.exe", ("--full", "--ticker", "--one-dc")),
    ("minimal moving the line, a DC each step", "minimal.exe", ("--full", "--ticker")),
    ("minimal only waking as often", "minimal.exe", ("--full", "--wake")),
)
# The key to flash: presses of Windows key + Home, each timed from the moment the X server has the keys to the
# first white pixel of the number band (for the minimal program, of the band it paints) on the screen. The two
# programs take turns, a few presses each, as the machine's pace drifts over a minute by more than their
# difference.
PRESSES, PRESS_ROUNDS = 10, 2
KEYS = ("Super_L", "Home")
KEY_GOAL = 1.50
FLASH_LIMIT_S = 5
BEFORE_PRESS_S = 0.3  # the band at rest for a moment before each press
WHITE = (255, 255, 255)
KVINTRA_REST = (0, 0, 0)  # the number band's corner, where no digit reaches
MINIMAL_REST = (10, 20, 30)  # the minimal program's window
GOALS_HEADING = "Goals"


def programs(preset):
    """The benchmark (always the 64-bit one: it only watches) and the three programs it starts, relative to the
    source tree, which Wine sees as the current folder."""
    build = "build/%s/" % preset
    return ["build/windows-x64/startup_bench.exe"] + [build + name for name in
                                                     ("kvintra.exe", "minimal.exe", "kvintra_trace.exe")]


def goal_line(what, figure, unit, goal, more=""):
    """One goal in the form of startup_bench's own goal lines."""
    return "  %-30s %6.2f%-2s  goal <= %.2f%-2s  %s%s" % (what, figure, unit, goal, unit,
                                                         "met" if figure <= goal else "not met", more)


def run_startup(preset, exact):
    """startup_bench.exe to its end, its figures printed and its goal lines (heading first) kept for the block
    at the end; its exit code and those lines. Its output goes through a file, never a pipe that a Wine service
    would hold."""
    with tempfile.TemporaryFile() as out:
        code = run_command([wine.WINE] + programs(preset) + (["--no-idle"] if exact else []), cwd=ROOT,
                           stdout=out)
        out.seek(0)
        lines = out.read().decode("cp1252", "replace").splitlines()
    at = next((i for i, line in enumerate(lines) if line.startswith(GOALS_HEADING)), len(lines))
    print("\n".join(lines[:at]).rstrip(), flush=True)
    return code, lines[at:]


def cpu_seconds(pid):
    """The CPU time of all the process's threads so far, to the nanosecond (/proc/<pid>/task/*/schedstat)."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
            total += int(f.read().split()[0])
    return total / 1e9


def idle_spell(program, args):
    """A 64-bit program's share of one core over one spell, once it has settled. Under wine64 the process that
    starts is the Windows program itself."""
    proc = wine.start(program, *args)
    try:
        time.sleep(SETTLE_S)
        cpu, at = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(SPELL_S)
        return 100 * (cpu_seconds(proc.pid) - cpu) / (time.monotonic() - at)
    finally:
        proc.kill()
        proc.wait()
        time.sleep(QUIET_S)


def report_idle(build):
    """The idle rows, printed; the goal lines."""
    spells = [[] for _ in IDLE_ROWS]
    for _ in range(ROUNDS):
        for (_, name, args), row in zip(IDLE_ROWS, spells):
            row.append(idle_spell(os.path.join(build, name), args))
    print("\nIdle on a %d-pixel display, CPU time from the kernel, one spell of %d s per start, %d rounds:"
          % (DISPLAY_WIDTH, SPELL_S, ROUNDS))
    for (label, _, _), row in zip(IDLE_ROWS, spells):
        print("  %-50s %s of a core" % (label, "  ".join("%5.2f %%" % p for p in row)))
    ours, floor = statistics.median(spells[0]), statistics.median(spells[1])
    return [goal_line("idle CPU with the sponsor line", ours, " %", IDLE_GOAL),
            goal_line("idle CPU beside the floor", ours / floor, "x", FLOOR_GOAL)]


def press_times(screen, point, rest, presses):
    """Milliseconds from each press to the first white pixel at the point, the point back at rest before each."""
    times = []
    for _ in range(presses):
        wait_for(lambda: screen.pixel(*point) == rest, timeout=FLASH_LIMIT_S, step=0.02,
                 what="the band at rest at %d, %d" % point)
        time.sleep(BEFORE_PRESS_S)
        start = screen.press(*KEYS)
        try:
            while screen.pixel(*point) != WHITE:
                if time.monotonic() - start > FLASH_LIMIT_S:
                    raise AssertionError("no flash at %d, %d within %d s of the keys" % (point + (FLASH_LIMIT_S,)))
                time.sleep(0.0002)
            times.append(1000 * (time.monotonic() - start))
        finally:
            screen.release(*reversed(KEYS))
    return times


def kvintra_presses(screen, exe, presses):
    app = App(exe, built("kvprobe.exe")).start(display_at=DISPLAY_AT)
    try:
        number = app.display_bands()[1]
        return press_times(screen, (number.client_left + 2, number.client_top + 2), KVINTRA_REST, presses)
    finally:
        app.quit()
        time.sleep(QUIET_S)


def minimal_presses(screen, exe, presses):
    """The minimal program paints the band from a tenth of its height down, as large as the number band."""
    probe = Probe(built("kvprobe.exe"))
    proc = wine.start(exe, "--full", "--hotkey")
    try:
        window = wait_for(lambda: next((w for w in probe.windows() if w.cls == "MinimalWindow" and w.visible), None),
                          timeout=wine.patience(exe, 30), what="the minimal program's window")
        point = (window.client_left + 2, window.client_top + window.client_height // 10 + 2)
        return press_times(screen, point, MINIMAL_REST, presses)
    finally:
        proc.kill()
        proc.wait()
        time.sleep(QUIET_S)


def spread(times):
    return "median %6.1f   (%.1f to %.1f)" % (statistics.median(times), min(times), max(times))


def report_key_to_flash(build):
    """The key-to-flash rows, printed; the goal line."""
    screen = XScreen()
    ours, base = [], []
    try:
        for _ in range(PRESS_ROUNDS):
            ours += kvintra_presses(screen, os.path.join(build, "kvintra.exe"), PRESSES // PRESS_ROUNDS)
            base += minimal_presses(screen, os.path.join(build, "minimal.exe"), PRESSES // PRESS_ROUNDS)
    finally:
        screen.close()
    print("\nKey to flash: Windows key + Home to the first white pixel of the number band, ms over %d presses:"
          % PRESSES)
    print("  %-40s %s" % ("kvintra", spread(ours)))
    print("  %-40s %s" % ("minimal painting on the same hot key", spread(base)))
    print("  each press, kvintra: %s; minimal: %s" % (" ".join("%.1f" % t for t in ours),
                                                    " ".join("%.1f" % t for t in base)))
    ours_ms, base_ms = statistics.median(ours), statistics.median(base)
    return [goal_line("key to flash", ours_ms / base_ms, "x", KEY_GOAL,
                      "   (%.1f ms beside %.1f ms)" % (ours_ms, base_ms))]


def main(args):
    preset = "windows-x86" if args[:1] == ["x86"] else "windows-x64"
    exact = preset == "windows-x64"
    build = os.path.join(ROOT, "build", preset)
    with Session(screens=SCREENS):
        say("Measuring start-up: each program started ten times in turns (%s)"
            % ("three to four minutes" if exact else "three minutes and more, and the idle CPU after it: far "
               "longer for 32-bit programs under qemu"))
        code, goals = run_startup(preset, exact)
        if code != 0:
            print("\n".join(goals))
            return code
        if exact:
            say("Measuring idle CPU: %d programs started %d times each in turns, a spell of %d s each (about "
                "%d minutes)" % (len(IDLE_ROWS), ROUNDS, SPELL_S,
                                 round(len(IDLE_ROWS) * ROUNDS * (SETTLE_S + SPELL_S + QUIET_S) / 60)))
            goals += report_idle(build)
        say("Measuring key to flash: %d presses of Windows key + Home in kvintra and in the minimal program, in "
            "%d turns each (half a minute; minutes for 32-bit programs)" % (PRESSES, PRESS_ROUNDS))
        goals += report_key_to_flash(build)
        print("\n" + "\n".join(goals))
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
