"""The start-up benchmark after its build (scripts/bench.sh): startup_bench.exe on the session's desktop, timing
kvintra.exe beside the minimal program."""
import sys

from . import wine
from .console import say
from .session import Session, run_command
from .tree import ROOT

PROGRAMS = ["build/windows-x64/startup_bench.exe", "build/windows-x64/kvintra.exe", "build/windows-x64/minimal.exe",
            "build/windows-x64/kvintra_trace.exe"]


def main():
    with Session():
        say("Measuring: each program started ten times in turns (about a minute)")
        # Paths relative to the source tree, which Wine sees as the current folder.
        return run_command([wine.WINE] + PROGRAMS, cwd=ROOT)


if __name__ == "__main__":
    sys.exit(main())
