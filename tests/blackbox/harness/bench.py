"""The start-up benchmark after its build (scripts/bench.sh): startup_bench.exe on a desktop of its own, timing
kvintra.exe beside the minimal program, of the 64-bit build or (argument x86) of the 32-bit one. For the 64-bit
build the idle CPU is read here, from the kernel's exact run times; Wine's own thread times count in 10 ms
ticks."""
import os
import statistics
import sys
import time

from . import wine
from .console import say
from .session import Session, run_command
from .tree import ROOT

# The display goes to the second monitor: a full-HD one, the players' usual screen, and the width on which the
# sponsor line's CPU is judged.
SCREENS = ("1024x768", "1920x1080")
DISPLAY_WIDTH = 1918  # the second monitor less the display's margin
# Each program is read once it has settled, over three spells.
SETTLE_S, SPELLS, SPELL_S = 5, 3, 10
IDLE_GOAL = 0.5  # per cent of a core


def programs(preset):
    """The benchmark (always the 64-bit one: it only watches) and the three programs it starts, relative to the
    source tree, which Wine sees as the current folder."""
    build = "build/%s/" % preset
    return ["build/windows-x64/startup_bench.exe"] + [build + name for name in
                                                     ("kvintra.exe", "minimal.exe", "kvintra_trace.exe")]


def cpu_seconds(pid):
    """The CPU time of all the process's threads so far, to the nanosecond (/proc/<pid>/task/*/schedstat)."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
            total += int(f.read().split()[0])
    return total / 1e9


def idle_percents(program, *args):
    """A 64-bit program's share of one core in each spell, once it has settled. Under wine64 the process that
    starts is the Windows program itself."""
    proc = wine.start(program, *args)
    try:
        time.sleep(SETTLE_S)
        percents = []
        for _ in range(SPELLS):
            cpu, at = cpu_seconds(proc.pid), time.monotonic()
            time.sleep(SPELL_S)
            percents.append(100 * (cpu_seconds(proc.pid) - cpu) / (time.monotonic() - at))
        return percents
    finally:
        proc.kill()
        proc.wait()
        time.sleep(1.5)  # as between the benchmark's runs: the desktop clears up after an ended program


def report_idle(preset):
    build = os.path.join(ROOT, "build", preset)
    kvintra, minimal = os.path.join(build, "kvintra.exe"), os.path.join(build, "minimal.exe")
    rows = [("kvintra with the sponsor line", idle_percents(kvintra)),
            ("minimal moving a line as the sponsor line", idle_percents(minimal, "--full", "--ticker")),
            ("minimal only waking as often", idle_percents(minimal, "--full", "--wake"))]
    print("\nIdle on a %d-pixel display, CPU time from the kernel over %d spells of %d s:"
          % (DISPLAY_WIDTH, SPELLS, SPELL_S))
    for label, percents in rows:
        print("  %-42s %s of a core" % (label, "  ".join("%5.2f %%" % p for p in percents)))
    median = statistics.median(rows[0][1])
    print("  %-30s %6.2f %%  goal <= %.2f %%  %s"
          % ("idle CPU with the sponsor line", median, IDLE_GOAL, "met" if median <= IDLE_GOAL else "not met"))


def main(args):
    preset = "windows-x86" if args[:1] == ["x86"] else "windows-x64"
    exact = preset == "windows-x64"
    with Session(screens=SCREENS):
        say("Measuring: each program started ten times in turns, then idle CPU for 30 s each (%s; far longer "
            "for 32-bit programs under qemu)" % ("five minutes" if exact else "three minutes"))
        code = run_command([wine.WINE] + programs(preset) + (["--no-idle"] if exact else []), cwd=ROOT)
        if code == 0 and exact:
            sys.stdout.flush()
            report_idle(preset)
        return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
