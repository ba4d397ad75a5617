"""The test command after its builds (scripts/test.sh): CTest on the session's desktop, its options passed on.

The 32-bit tests (label x86) run at the same time on a desktop, a Wine server and a prefix of their own, made anew
from the suite's: they spend their time computing in qemu on one core, while most of the others wait on windows.
Their lines follow the others'."""
import os
import subprocess
import sys
import tempfile

from . import prefix
from .console import say
from .desktop import DISPLAY_OFFSET
from .session import Session, run_command
from .tree import BUILD, PREFIX

X86_PREFIX = PREFIX + "-x86"


def ctest(*options):
    return ["ctest", "--test-dir", BUILD, "--output-on-failure", "--timeout", "180"] + list(options)


def main(options):
    with Session():
        # The programs' lists of tests are read once, now, not by both parts at once into the same files.
        run_command(ctest("-N", "--quiet"))
        prefix.make_copy(PREFIX, X86_PREFIX)
        prefix.make_twin(X86_PREFIX)
        with tempfile.TemporaryFile() as log:
            x86 = subprocess.Popen([sys.executable, "-m", "harness.suite", "--x86"] + options, stdout=log,
                                   stderr=subprocess.STDOUT, env=dict(os.environ, **{DISPLAY_OFFSET: "100"}))
            say("Running the tests (about 6 minutes; each line says one test's result, the 32-bit tests' at the end)")
            code = run_command(ctest("-LE", "x86", *options))
            x86_code = wait_for_part(x86)
            log.seek(0)
            say("The 32-bit tests, run meanwhile on a desktop of their own")
            sys.stdout.write(log.read().decode("utf-8", "replace"))
            sys.stdout.flush()
    return code or x86_code


def wait_for_part(proc):
    """The part's exit code; Ctrl+C reaches it too, and it winds down through its own clean-up."""
    try:
        return proc.wait()
    except KeyboardInterrupt:
        return proc.wait()


def x86_part(options):
    with Session(X86_PREFIX):
        return run_command(ctest("-L", "x86", *options))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--x86"]:
        sys.exit(x86_part(sys.argv[2:]))
    sys.exit(main(sys.argv[1:]))
