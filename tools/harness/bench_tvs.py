"""The benchmark on four sizes of TV (scripts/bench.sh tvs): the single run's desk and four TVs beside a full-HD
primary, each desk on a desktop, a Wine server and a copy of the prefix of its own, as many at once as the machine
has cores for; then each desk's rows, and one table of every goal per TV."""
import os
import subprocess
import sys
import time

from . import bench, prefix, wine
from .console import say
from .desktop import VirtualDesktop
from .session import interrupt_on_terminate
from .tree import PREFIX, ROOT

PRIMARY = "1920x1080"
TVS = ("1280x720", "1920x1080", "2560x1440", "3840x2160")
DESKS = [bench.DESK] + [(PRIMARY, tv) for tv in TVS]
# A desk keeps about three cores busy while a program starts (the program, the Wine server, the X servers):
# with fewer, desks that run at once would slow each other's starts unevenly.
CORES_PER_DESK = 3
READY_LIMIT_S = 300  # for a desk's desktop and Wine to come up, the prefix's copy included
DESK_MINUTES = 12  # one desk's run, about


def copy_of_prefix(k):
    return "%s-bench%d" % (PREFIX, k + 1)


def ensure_prefix():
    """The build tree's prefix, prepared on a desktop of its own if it is not: the desks copy it."""
    if prefix.prepared_for(PREFIX) is not None:
        return
    wine.use_prefix(PREFIX)
    desktop = VirtualDesktop().start()
    try:
        prefix.ensure_prepared(PREFIX, desktop.display)
    finally:
        desktop.stop()


class DeskRun:
    """One desk measured by a process of its own (bench.py --desk), its lines in a file."""

    def __init__(self, k, preset, screens, folder):
        self.desk = bench.Desk(screens)
        self.figures_file = os.path.join(folder, "desk%d.figures" % (k + 1))
        self.log_path = os.path.join(folder, "desk%d.log" % (k + 1))
        self.copy = copy_of_prefix(k)
        self.preset = preset
        self.proc = None
        for stale in (self.figures_file, self.figures_file + ".ready"):
            if os.path.exists(stale):
                os.remove(stale)

    def start(self):
        prefix.make_copy(PREFIX, self.copy)
        with open(self.log_path, "w") as log:
            self.proc = subprocess.Popen(
                [sys.executable, "-m", "harness.bench", "--desk", self.preset, ",".join(self.desk.screens),
                 self.copy, self.figures_file], cwd=ROOT, stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, env=dict(os.environ, PYTHONUNBUFFERED="1"))
        return self

    def wait_ready(self):
        """Until its desktop is up (or it has ended): the next desk then finds other free display numbers."""
        end = time.monotonic() + READY_LIMIT_S
        while not os.path.exists(self.figures_file + ".ready") and self.proc.poll() is None:
            if time.monotonic() > end:
                raise RuntimeError("the desk %s did not come up in %d s; its log: %s"
                                   % (self.desk.name(), READY_LIMIT_S, self.log_path))
            time.sleep(0.2)

    def done(self):
        return self.proc is not None and self.proc.poll() is not None

    def figures(self):
        if self.proc.returncode != 0 or not os.path.exists(self.figures_file):
            return None
        with open(self.figures_file) as f:
            return {name: float(value) for name, value in (line.split() for line in f if line.strip())}

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.terminate()  # the desk's own clean-up stops its desktop and Wine
            try:
                self.proc.wait(timeout=60)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def run_desks(runs, at_once):
    """Runs the desks, at most at_once at a time, each started once the one before has its desktop."""
    waiting, running = list(runs), []
    while waiting or running:
        running = [r for r in running if not r.done()]
        while waiting and len(running) < at_once:
            run = waiting.pop(0).start()
            run.wait_ready()
            running.append(run)
        time.sleep(1)


def table(runs):
    """One block per desk: each goal with its figure, its yardstick's, the ratio and the verdict."""
    lines, missed = [], []
    for run in runs:
        figures = run.figures()
        lines.append(run.desk.name() + ":")
        if figures is None:
            lines.append("  not measured: see its rows above (%s)" % run.log_path)
            missed.append("%s: not measured" % run.desk.name())
            continue
        rows = bench.goals(figures)
        lines += bench.goal_lines(rows)[1:]
        missed += ["%s: %s" % (run.desk.name(), goal.what) for goal in rows if not goal.met]
    return lines, missed


def main(preset):
    interrupt_on_terminate()
    cores = len(os.sched_getaffinity(0))
    at_once = max(1, min(len(DESKS), cores // CORES_PER_DESK))
    folder = os.path.join(ROOT, "build", preset, "bench-tvs")
    os.makedirs(folder, exist_ok=True)
    runs = [DeskRun(k, preset, screens, folder) for k, screens in enumerate(DESKS)]
    rounds = -(-len(DESKS) // at_once)
    say("Measuring %d desks, %d at a time on %d cores, each on a desktop and a copy of the prefix of its own "
        "(about %d minutes); each desk's rows follow at the end, its log meanwhile in %s"
        % (len(DESKS), at_once, cores, rounds * DESK_MINUTES, folder))
    started = time.monotonic()
    try:
        ensure_prefix()
        run_desks(runs, at_once)
    except KeyboardInterrupt:
        for run in runs:
            run.stop()
        return 130
    finally:
        for run in runs:
            run.stop()
    for run in runs:
        say("The %s" % run.desk.name())
        with open(run.log_path) as f:
            sys.stdout.write(f.read())
    lines, missed = table(runs)
    load = os.getloadavg()
    print("\nEvery goal on every desk (%s; %.1f minutes, %d desks at a time on %d cores, load average %.1f at "
          "the end):" % ("64-bit" if preset == "windows-x64" else "32-bit", (time.monotonic() - started) / 60,
                         at_once, cores, load[0]))
    print(bench.GOALS_HEADING)
    print("\n".join(lines))
    print("\nNot met: %s" % ("; ".join(missed) if missed else "none"))
    return 0
