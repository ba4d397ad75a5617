"""Runs a test's command in the environment of the desktop that CTest gave it: python3 -m harness.on_desktop
<command> [options]. Every test that needs a desktop runs through it (tests/CMakeLists.txt), the in-process
test programs as their emulator. When CTest lists a test program's tests, as it does when it starts, before any
fixture has run, there is no desktop: the listing gets the build tree's prefix, made first if need be."""
import os
import sys

from . import fixtures

LISTING = "--gtest_list_tests"


def environment(command):
    """The environment the command runs in, or a text that says why it cannot run."""
    desktop = fixtures.allocated()
    if desktop is not None:
        env = fixtures.read_environment(desktop)
        if env is None:
            return "Desktop %s is not running: its fixture test (fixture.desktops.start) failed or did not run" % (
                desktop)
        return env
    if LISTING in command:
        return fixtures.listing_environment()
    return ("No desktop was given to this test: run it through CTest in the build tree, which hands out the "
            "desktops listed in %s (ctest --preset windows-x64, docs/testing.md)" % fixtures.RESOURCES)


def main(command):
    env = environment(command)
    if isinstance(env, str):
        print(env, file=sys.stderr)
        return 1
    os.execvpe(command[0], command, dict(os.environ, **env))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
