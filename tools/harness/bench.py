"""The start-up benchmark after its build (scripts/bench.sh): on one desk (a virtual desktop of its own),
startup_bench.exe times kvintra.exe beside the minimal program, of the 64-bit build or (argument x86) of the 32-bit
one. Then, here, the time from Windows key + Home to the flash on the screen beside the minimal program painting on
the same hot key, and for the 64-bit build the idle CPU from the kernel's exact run times (Wine's own thread times
count in 10 ms ticks). All the goals come in one block at the end. With "tvs" the same runs on four TVs beside a
full-HD primary and on the desk above, several desks at once (bench_tvs); with "compare" trace builds take turns
on one desk; with "mappings" kvintra's memory is set beside the like-for-like yardstick's by mapping
(bench_memory)."""
import os
import statistics
import sys
import tempfile
import time

from . import wine
from .colours import display_colour
from .console import say
from .probe import Probe
from .program import App
from .session import Session, run_command
from .tree import ROOT, built
from .waiting import wait_for
from .xscreen import XScreen

# The desk of a single run: the suite's primary and a full-HD TV to its right, which gets the display.
DESK = ("1024x768", "1920x1080")
MARGIN = 1  # the display covers its monitor but a pixel on each side
# The idle CPU: each program started once a round, the programs in turns, and read over one spell once it has
# settled; a slow moment of the machine then falls on all of them alike.
SETTLE_S, ROUNDS, SPELL_S = 5, 3, 10
QUIET_S = 1.5  # as between the benchmark's runs: the desktop clears up after an ended program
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
FLASH_LIMIT_S = 5
BEFORE_PRESS_S = 0.3  # the band at rest for a moment before each press
FLASHING = display_colour("kFlashingNumberBack")
KVINTRA_REST = display_colour("kRestingNumberBack")  # the number band's corner, where no digit reaches
MINIMAL_REST = (10, 20, 30)  # the minimal program's window
FIGURE = "figure "  # startup_bench's lines for the harness, after its printed ones


class Desk:
    """The monitors of a desk, the primary first, and where the display lands: on the second, beside it."""

    def __init__(self, screens):
        self.screens = tuple(screens)
        self.sizes = [tuple(int(v) for v in s.split("x")) for s in self.screens]

    @property
    def tv(self):
        return self.sizes[1]

    @property
    def display_at(self):
        return (self.sizes[0][0] + MARGIN, MARGIN)

    @property
    def display_width(self):
        return self.tv[0] - 2 * MARGIN

    def name(self):
        (pw, ph), (tw, th) = self.sizes
        return "TV %d x %d beside a %d x %d primary" % (tw, th, pw, ph)


class Goal:
    """One goal: kvintra's figure beside its yardstick's, or beside a fixed limit where there is no yardstick;
    the rows below it (aside) are the same figure beside another yardstick, for reading only."""

    def __init__(self, what, unit, ours, limit, base=None, yardstick="", aside=()):
        self.what, self.unit, self.ours, self.base, self.limit = what, unit, ours, base, limit
        self.yardstick, self.aside = yardstick, aside

    @property
    def figure(self):
        return self.ours / self.base if self.base else self.ours

    @property
    def met(self):
        return self.figure <= self.limit

    def lines(self):
        """The goal's line and its rows aside, in the columns of GOALS_HEADING."""
        base = shown(self.base or self.limit, self.unit)
        verdict = "met" if self.met else "not met"
        judged = ("%5.2fx  goal <= %.2fx  %s" % (self.figure, self.limit, verdict) if self.base else
                  "%5s   goal <= %s  %s" % ("", shown(self.limit, self.unit), verdict))
        rows = [ROW % (self.what, shown(self.ours, self.unit), base, self.yardstick, judged)]
        for label, value, yardstick in self.aside:
            rows.append(ROW % ("  " + label, "", shown(value, self.unit), yardstick, "%5.2fx" % (self.ours / value)))
        return rows


def shown(value, unit):
    return ("%.2f %%" if unit == "%" else "%.1f " + unit) % value


ROW = "  %-28s %10s  %10s  %-38s %s"
GOALS_HEADING = ROW % ("", "kvintra", "yardstick", "", "ratio")


def goals(f):
    """The goals from one desk's figures (startup_bench's names, and idle. and key. from here)."""
    rows = [
        Goal("first painted", "ms", f["first.kvintra"], 1.10, f["first.minimal"], "minimal, its window on the TV",
             aside=[("beside the primary's", f["first.order"], "the order's window over the primary")]),
        Goal("settled in place", "ms", f["settled.kvintra"], 1.15, f["settled.order_like"],
             "minimal order like for like",
             aside=[("beside the plain order", f["settled.order"], "minimal order, painted plain there")]),
        Goal("peak working set", "MiB", f["peak.kvintra"], 1.20, f["peak.like"], "minimal like for like",
             aside=[("beside the plain window", f["peak.minimal"], "minimal, its window plain"),
                    ("beside the order's", f["peak.order_like"], "minimal order like for like")]),
    ]
    if "idle.kvintra" in f:
        rows += [Goal("idle CPU", "%", f["idle.kvintra"], 0.5, yardstick="the limit, of a core"),
                 Goal("idle CPU beside the floor", "%", f["idle.kvintra"], 1.10, f["idle.floor"],
                      "minimal moving the line, one DC kept")]
    if "key.kvintra" in f:
        rows.append(Goal("key to flash", "ms", f["key.kvintra"], 1.50, f["key.minimal"],
                         "minimal painting on the same hot key"))
    return rows


def goal_lines(rows):
    return [GOALS_HEADING] + [line for goal in rows for line in goal.lines()]


def programs(preset):
    """The benchmark (always the 64-bit one: it only watches) and the three programs it starts, relative to the
    source tree, which Wine sees as the current folder."""
    build = "build/%s/" % preset
    names = ("kvintra.exe", "minimal.exe", "kvintra_trace.exe")
    return ["build/windows-x64/startup_bench.exe"] + [build + name for name in names]


def run_bench_program(args):
    """startup_bench.exe to its end with these arguments, its lines printed and its figures returned; its exit
    code too. Its output goes through a file, never a pipe that a Wine service would hold."""
    with tempfile.TemporaryFile() as out:
        code = run_command([wine.WINE] + args, cwd=ROOT, stdout=out)
        out.seek(0)
        lines = out.read().decode("cp1252", "replace").splitlines()
    figures = {}
    for line in lines:
        if line.startswith(FIGURE):
            name, value = line[len(FIGURE):].split()
            figures[name] = float(value)
    print("\n".join(line for line in lines if not line.startswith(FIGURE)).rstrip(), flush=True)
    return code, figures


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


def report_idle(build, desk, rows=IDLE_ROWS):
    """The idle rows, printed; kvintra's and the floor's median spells."""
    spells = [[] for _ in rows]
    for _ in range(ROUNDS):
        for (_, name, args), row in zip(rows, spells):
            row.append(idle_spell(os.path.join(build, name), args))
    print("\nIdle on a %d-pixel display, CPU time from the kernel, one spell of %d s per start, %d rounds:"
          % (desk.display_width, SPELL_S, ROUNDS))
    for (label, _, _), row in zip(rows, spells):
        print("  %-50s %s of a core" % (label, "  ".join("%5.2f %%" % p for p in row)))
    return {"idle.kvintra": statistics.median(spells[0]), "idle.floor": statistics.median(spells[1])}


def press_times(screen, point, rest, presses):
    """Milliseconds from each press to the first white pixel at the point, the point back at rest before each."""
    times = []
    for _ in range(presses):
        wait_for(lambda: screen.pixel(*point) == rest, timeout=FLASH_LIMIT_S, step=0.02,
                 what="the band at rest at %d, %d" % point)
        time.sleep(BEFORE_PRESS_S)
        start = screen.press(*KEYS)
        try:
            while screen.pixel(*point) != FLASHING:
                if time.monotonic() - start > FLASH_LIMIT_S:
                    raise AssertionError("no flash at %d, %d within %d s of the keys" % (point + (FLASH_LIMIT_S,)))
                time.sleep(0.0002)
            times.append(1000 * (time.monotonic() - start))
        finally:
            screen.release(*reversed(KEYS))
    return times


def kvintra_presses(screen, exe, presses, desk):
    app = App(exe, built("kvprobe.exe")).start(display_at=desk.display_at)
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


def report_key_to_flash(build, desk):
    """The key-to-flash rows, printed; the two medians."""
    screen = XScreen()
    ours, base = [], []
    try:
        for _ in range(PRESS_ROUNDS):
            ours += kvintra_presses(screen, os.path.join(build, "kvintra.exe"), PRESSES // PRESS_ROUNDS, desk)
            base += minimal_presses(screen, os.path.join(build, "minimal.exe"), PRESSES // PRESS_ROUNDS)
    finally:
        screen.close()
    print("\nKey to flash: Windows key + Home to the first white pixel of the number band, ms over %d presses:"
          % PRESSES)
    print("  %-40s %s" % ("kvintra", spread(ours)))
    print("  %-40s %s" % ("minimal painting on the same hot key", spread(base)))
    each = [" ".join("%.1f" % t for t in times) for times in (ours, base)]
    print("  each press, kvintra: %s; minimal: %s" % tuple(each))
    return {"key.kvintra": statistics.median(ours), "key.minimal": statistics.median(base)}


def measure_desk(preset, desk):
    """Every figure of one desk, its rows printed on the way; None if start-up could not be measured."""
    exact = preset == "windows-x64"
    build = os.path.join(ROOT, "build", preset)
    say("Measuring start-up on the %s: six programs started twenty times each in turns (eight to nine minutes)"
        % desk.name())
    code, figures = run_bench_program(programs(preset) + (["--no-idle"] if exact else []))
    if code != 0:
        return None
    if exact:
        say("Measuring idle CPU: %d programs started %d times each in turns, a spell of %d s each (about "
            "%d minutes)" % (len(IDLE_ROWS), ROUNDS, SPELL_S,
                             round(len(IDLE_ROWS) * ROUNDS * (SETTLE_S + SPELL_S + QUIET_S) / 60)))
        figures.update(report_idle(build, desk))
    say("Measuring key to flash: %d presses of Windows key + Home in kvintra and in the minimal program, in "
        "%d turns each (half a minute; minutes for 32-bit programs)" % (PRESSES, PRESS_ROUNDS))
    figures.update(report_key_to_flash(build, desk))
    return figures


def one_desk(preset, desk, prefix=None, ready=None):
    """One desk's figures on a desktop of its own, by default on the build tree's prefix; ready() is called once
    the desktop and Wine are up."""
    with Session(**({"on_prefix": prefix} if prefix else {}), screens=desk.screens):
        if ready:
            ready()
        return measure_desk(preset, desk)


def compare(args):
    """Trace builds of kvintra in turns on a desk with a full-HD primary and a TV (--tv WxH, full HD unless given),
    each started as often as given (--starts N, 10 unless given)."""
    tv, starts, exes = "1920x1080", 10, []
    while args:
        arg = args.pop(0)
        if arg == "--tv":
            tv = args.pop(0)
        elif arg == "--starts":
            starts = int(args.pop(0))
        else:
            exes.append(os.path.relpath(arg, ROOT))
    if len(exes) < 2:
        print("usage: scripts/bench.sh compare [--tv WxH] [--starts N] BEFORE.exe AFTER.exe [MORE.exe ...]")
        return 2
    desk = Desk(("1920x1080", tv))
    with Session(screens=desk.screens):
        say("Comparing %d trace builds on the %s: each started %d times in turns (about %d minutes)"
            % (len(exes), desk.name(), starts, round(len(exes) * starts * 4.5 / 60)))
        code, _ = run_bench_program(["build/windows-x64/startup_bench.exe", "--compare", str(starts)] + exes)
        return code


def desk_worker(preset, screens, prefix, out):
    """One desk of the four-TV run on its own prefix: its figures written to the file out, one "name value" a
    line, and an empty file out.ready as soon as its desktop is up, so that the next desk picks other display
    numbers."""
    figures = one_desk(preset, Desk(screens.split(",")), prefix, ready=lambda: open(out + ".ready", "w").close())
    with open(out, "w") as f:
        f.write("".join("%s %r\n" % item for item in sorted((figures or {}).items())))
    return 0 if figures else 1


def main(args):
    if args[:1] == ["compare"]:
        return compare(args[1:])
    if args[:1] == ["mappings"]:
        from . import bench_memory
        return bench_memory.main(args[1:])
    if args[:1] == ["--desk"] and len(args) == 5:  # one desk of the four-TV run (bench_tvs)
        return desk_worker(*args[1:])
    preset = "windows-x86" if "x86" in args else "windows-x64"
    if "tvs" in args:
        from . import bench_tvs
        return bench_tvs.main(preset)
    desk = Desk(DESK)
    figures = one_desk(preset, desk)
    if figures is None:
        return 1
    print("\nGoals (each figure beside its yardstick; times the medians of the starts, CPU the median spell, the "
          "key the median press):")
    print("\n".join(goal_lines(goals(figures))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
