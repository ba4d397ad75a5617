"""The test command after its builds (scripts/test.sh): CTest on desktops of its own, its options passed on.

The whole suite runs in two parts at the same time: the 32-bit tests (label x86) on a desktop, a Wine server and
a prefix of their own, made anew from the suite's at each run, since they spend their time computing in qemu on
one core while most of the others wait on windows; and all the others. With --quick only the 64-bit build's
in-process tests run (label unit), in up to four parts at once, each on a desktop and a prefix of its own, since
they too mostly wait on windows. The parts' lines show as they come, each part's marked with its name."""
import os
import subprocess
import sys
import tempfile

from . import prefix
from .console import LiveLines, say
from .desktop import DISPLAY_OFFSET
from .session import Session, run_command
from .tree import BUILD, PREFIX

QUICK = "--quick"
PART = "--part"
X86_PREFIX = PREFIX + "-x86"
# The in-process tests take about two minutes one after another; a part needs some 40 of them to earn its
# desktop, Wine server and prefix, which take a few seconds to start.
MOST_UNIT_PARTS, TESTS_PER_PART = 4, 40


class Part:
    """One CTest run: which tests (CTest's options), on which prefix, and the mark before its lines. The first
    part that runs takes the command's own desktop and prefix."""

    def __init__(self, name, what, selection, on_prefix, twin=False):
        self.name, self.what, self.selection, self.prefix, self.twin = name, what, selection, on_prefix, twin
        self.proc = None

    @property
    def mark(self):
        return "[%s] " % self.name if self.name else ""


def ctest(*options):
    return ["ctest", "--test-dir", BUILD, "--output-on-failure", "--timeout", "180"] + list(options)


def count(selection):
    """How many tests CTest's options select; read through a file, as every Wine program's output is."""
    with tempfile.TemporaryFile() as out:
        subprocess.run(ctest("-N", *selection), stdout=out, stderr=subprocess.DEVNULL)
        out.seek(0)
        for line in out.read().decode("utf-8", "replace").splitlines():
            if line.startswith("Total Tests:"):
                return int(line.split(":")[1])
    return 0


def whole_suite(options):
    return [Part("", "the 64-bit tests", ["-LE", "x86"] + options, PREFIX),
            Part("x86", "the 32-bit tests [x86]", ["-L", "x86"] + options, X86_PREFIX, twin=True)]


def unit_parts(options):
    """The in-process tests of the 64-bit build, every n-th test in each part; the first part on the suite's
    prefix, the others on copies of it."""
    unit = ["-L", "unit"] + options
    n = max(1, min(MOST_UNIT_PARTS, len(os.sched_getaffinity(0)), count(unit) // TESTS_PER_PART))
    if n == 1:
        return [Part("", "the in-process tests", unit, PREFIX)]
    return [Part(str(k), "part [%d]" % k, unit + ["-I", "%d,,%d" % (k, n)],
                 PREFIX if k == 1 else "%s-unit%d" % (PREFIX, k)) for k in range(1, n + 1)]


def announce(parts, options, quick):
    """What runs, and for the whole suite or the whole quick loop about how long."""
    if quick:
        what = "the 64-bit build's in-process tests"
        if len(parts) > 1:
            what += " in %d parts at once" % len(parts)
        how_long = "about a minute; "
    else:
        what, how_long = "the tests", "about 4 minutes; "
    marks = " ".join(p.mark.strip() for p in parts if p.mark)
    marked = "; the lines of %s marked %s" % ("each part" if quick else "the 32-bit tests", marks)
    say("Running %s (%seach line says one test's result%s)" % (what, "" if options else how_long,
                                                                  marked if marks else ""))


def main(options):
    quick = options[:1] == [QUICK]
    if quick:
        options = options[1:]
    with Session():
        # The programs' lists of tests are read once, now, not by several parts at once into the same files.
        run_command(ctest("-N", "--quiet"))
        parts = unit_parts(options) if quick else whole_suite(options)
        # Only the parts that select tests run, as each desktop and Wine server takes seconds to start; with none,
        # the first runs, and CTest says that nothing matched.
        parts = [p for p in parts if count(p.selection)] or parts[:1]
        announce(parts, options, quick)
        with LiveLines() as lines:
            for offset, part in enumerate(parts[1:], start=1):
                start_part(part, lines.output(part.mark), offset)
            first = parts[0]
            output = lines.output(first.mark)
            codes = [run_command(ctest(*first.selection), stdout=output, stderr=subprocess.STDOUT)]
            codes += [wait_for_part(p.proc) for p in parts[1:]]
    if len(parts) > 1:
        summary = "; ".join("%s %s" % (p.what, "failed (exit %d)" % c if c else "passed")
                            for p, c in zip(parts, codes))
        say(summary[0].upper() + summary[1:])
    return next((c for c in codes if c), 0)


def start_part(part, output, offset):
    """A part on a fresh copy of the suite's prefix, in a process of its own, with a desktop of its own, which
    it looks for among display numbers apart from the others'."""
    prefix.make_copy(PREFIX, part.prefix)
    if part.twin:
        prefix.make_twin(part.prefix)
    part.proc = subprocess.Popen([sys.executable, "-m", "harness.suite", PART, part.prefix] + part.selection,
                                 stdout=output, stderr=subprocess.STDOUT,
                                 env=dict(os.environ, **{DISPLAY_OFFSET: str(100 * offset)}))


def wait_for_part(proc):
    """The part's exit code; Ctrl+C reaches it too, and it winds down through its own clean-up."""
    try:
        return proc.wait()
    except KeyboardInterrupt:
        return proc.wait()


def run_part(on_prefix, selection):
    with Session(on_prefix):
        return run_command(ctest(*selection))


if __name__ == "__main__":
    if sys.argv[1:2] == [PART]:
        sys.exit(run_part(sys.argv[2], sys.argv[3:]))
    sys.exit(main(sys.argv[1:]))
