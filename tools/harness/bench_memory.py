"""Where kvintra's memory lies beside the like-for-like yardstick's (scripts/bench.sh mappings): both 64-bit
programs started in turns on one desk, and once settled their resident memory read from /proc/<pid>/smaps and
summed by mapping, the largest differences first."""
import collections
import os
import statistics
import time

from . import bench, wine
from .console import say
from .session import Session
from .tree import ROOT

SETTLE_S = 5  # as for the idle CPU: well past start-up and the first pass of the sponsor line's steps
ROUNDS = 3
ROWS = 14
PROGRAMS = (
    ("kvintra", "kvintra.exe", ()),
    ("minimal like for like", "minimal.exe", ("--full", "--ticker", "--one-dc", "--number")),
)


def mapping_name(path):
    """A mapping as the table names it: a file by its name, Wine's own programs and libraries with their
    folder's kind, the rest as the kernel names it."""
    if not path:
        return "anonymous"
    if path.startswith("/SYSV"):
        return "shared memory (window surfaces)"
    if path.startswith("["):
        return {"[heap]": "[heap] (the Unix side's malloc)"}.get(path, path)
    name = os.path.basename(path.replace(" (deleted)", ""))
    return name


def resident_by_mapping(pid):
    """KiB resident per mapping name, and the process's peak (VmHWM), from /proc."""
    resident = collections.Counter()
    name = None
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            if not fields[0].endswith(":"):
                name = mapping_name(line.split(None, 5)[5].strip() if len(fields) >= 6 else "")
            elif fields[0] == "Rss:":
                resident[name] += int(fields[1])
    with open("/proc/%d/status" % pid) as f:
        peak = next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))
    return resident, peak


def measure(build):
    """Each program's median resident KiB per mapping over the rounds, and its median peak."""
    seen = {label: ([], []) for label, _, _ in PROGRAMS}
    for _ in range(ROUNDS):
        for label, exe, args in PROGRAMS:
            proc = wine.start(os.path.join(build, exe), *args)
            try:
                time.sleep(SETTLE_S)
                resident, peak = resident_by_mapping(proc.pid)
            finally:
                proc.kill()
                proc.wait()
                time.sleep(bench.QUIET_S)
            seen[label][0].append(resident)
            seen[label][1].append(peak)
    result = {}
    for label, (residents, peaks) in seen.items():
        names = set().union(*residents)
        result[label] = ({n: statistics.median(r.get(n, 0) for r in residents) for n in names},
                         statistics.median(peaks))
    return result


def report(result):
    (ours, our_peak), (base, base_peak) = (result[label] for label, _, _ in PROGRAMS)
    names = sorted(set(ours) | set(base), key=lambda n: -(ours.get(n, 0) - base.get(n, 0)))
    print("\nResident memory once settled, by mapping (KiB, median of %d starts each):" % ROUNDS)
    print("  %-40s %9s %9s %9s" % ("mapping", "kvintra", "yardstick", "more"))
    shown = [n for n in names if abs(ours.get(n, 0) - base.get(n, 0)) >= 64][:ROWS]
    for n in names:
        if n in shown:
            print("  %-40s %9d %9d %+9d" % (n, ours.get(n, 0), base.get(n, 0), ours.get(n, 0) - base.get(n, 0)))
    rest = sum(ours.values()) - sum(base.values()) - sum(ours.get(n, 0) - base.get(n, 0) for n in shown)
    print("  %-40s %9s %9s %+9d" % ("the rest", "", "", rest))
    print("  %-40s %9d %9d %+9d" % ("all resident", sum(ours.values()), sum(base.values()),
                                    sum(ours.values()) - sum(base.values())))
    print("  %-40s %9d %9d %+9d" % ("peak (VmHWM, the peak working set)", our_peak, base_peak, our_peak - base_peak))


def main(args):
    """By default on the single run's desk; with --tv WxH on a TV of that size beside a full-HD primary."""
    desk = bench.Desk(("1920x1080", args[1]) if args[:1] == ["--tv"] and len(args) == 2 else bench.DESK)
    with Session(screens=desk.screens):
        say("Reading kvintra's and the like-for-like yardstick's memory by mapping on the %s: each started %d "
            "times in turns (about a minute)" % (desk.name(), ROUNDS))
        report(measure(os.path.join(ROOT, "build", "windows-x64")))
    return 0
