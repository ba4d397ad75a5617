"""The start-up benchmark after its build (scripts/bench.sh): startup_bench.exe on a desktop of its own, timing
kvintra.exe beside the minimal program, of the 64-bit build or (argument x86) of the 32-bit one."""
import sys

from . import wine
from .console import say
from .session import Session, run_command
from .tree import ROOT

# The display goes to the second monitor: a full-HD one, the players' usual screen, and the width on which the
# sponsor line's CPU is judged.
SCREENS = ("1024x768", "1920x1080")


def programs(preset):
    """The benchmark (always the 64-bit one: it only watches) and the three programs it starts, relative to the
    source tree, which Wine sees as the current folder."""
    build = "build/%s/" % preset
    return ["build/windows-x64/startup_bench.exe"] + [build + name for name in
                                                     ("kvintra.exe", "minimal.exe", "kvintra_trace.exe")]


def main(args):
    preset = "windows-x86" if args[:1] == ["x86"] else "windows-x64"
    with Session(screens=SCREENS):
        say("Measuring: each program started ten times in turns, then kvintra idle for 30 s (three minutes; "
            "far longer for 32-bit programs under qemu)")
        return run_command([wine.WINE] + programs(preset), cwd=ROOT)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
