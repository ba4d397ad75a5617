"""The test command after its builds (scripts/test.sh): CTest on the session's desktop, its options passed on."""
import sys

from .console import say
from .session import Session, run_command
from .tree import BUILD


def main(options):
    with Session():
        say("Running the tests (about 10 minutes for all; each line says one test's result)")
        return run_command(["ctest", "--test-dir", BUILD, "--output-on-failure", "--timeout", "180"] + options)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
