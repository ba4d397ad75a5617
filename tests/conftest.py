"""The black-box tests' fixtures: the desktop they run on, the program under test (ended whatever happens; on a
failure a screenshot and its log stay in the test's folder), the programs beside it, and a folder of each test's
own for what it leaves.

Under CTest each module runs on the desktop that CTest gave it (harness.on_desktop). Run by hand from a built
tree (pytest tests/blackbox -k spine), the session brings a desktop, a Wine server and the build tree's prefix
of its own."""
import dataclasses
import os
import shutil

import pytest

from harness import fixtures
from harness.pictures import save_screen
from harness.program import App, Holder
from harness.session import OwnDesktop, Session
from harness.tree import BUILD, ROOT


def pytest_addoption(parser):
    group = parser.getgroup("kvintra", "Kvintra's black-box tests")
    group.addoption("--build", default=BUILD, help="the 64-bit build: the probe, the key holder and the program")
    group.addoption("--x86-build", default=os.path.join(ROOT, "build", "windows-x86"),
                    help="the 32-bit build, for the file checks")
    group.addoption("--program", help="the kvintra.exe to drive (default: the 64-bit build's)")
    group.addoption("--out", help="where each test's folder of pictures and logs goes (default: <build>/blackbox)")


@dataclasses.dataclass(frozen=True)
class Builds:
    """The programs that the tests drive and read, and what the builds were made from."""
    build: str
    x86_build: str
    program: str
    out: str

    def built(self, name):
        return os.path.join(self.build, name)

    @property
    def probe(self):
        return self.built("kvprobe.exe")

    @property
    def holder(self):
        return self.built("hotkeyholder.exe")

    @property
    def version(self):
        """The project's version, as the build's cache has it."""
        with open(self.built("CMakeCache.txt")) as f:
            return next(line.split("=", 1)[1].strip() for line in f if line.startswith("CMAKE_PROJECT_VERSION:"))

    @property
    def icon(self):
        return os.path.join(ROOT, "resources", "kvintra.ico")


@pytest.fixture(scope="session")
def builds(request):
    option = request.config.getoption
    build = os.path.abspath(option("--build"))
    program = option("--program") or os.path.join(build, "kvintra.exe")
    return Builds(build=build, x86_build=os.path.abspath(option("--x86-build")), program=os.path.abspath(program),
                  out=os.path.abspath(option("--out") or os.path.join(build, "blackbox")))


@pytest.fixture(scope="session")
def desktop():
    """The suite's two-monitor desktop with a Wine server: CTest's, or one of the session's own."""
    if fixtures.allocated() is not None:
        yield os.environ["DISPLAY"]
        return
    with Session() as session:
        yield session.desktop.display


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """Each phase's report kept on the test, so that its fixtures know at their end whether it failed."""
    outcome = yield
    report = outcome.get_result()
    setattr(item, "report_" + report.when, report)


def failed(request):
    return any(getattr(request.node, "report_" + when, None) is not None and
               getattr(request.node, "report_" + when).failed for when in ("setup", "call"))


@pytest.fixture
def out(request, builds):
    """The test's own folder, emptied: <out>/<module>/<test and case>."""
    module = os.path.basename(request.node.fspath).replace("_test.py", "")
    folder = os.path.join(builds.out, module, request.node.name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


@pytest.fixture
def monitors(desktop):
    """For a test on monitors other than the suite's two: monitors("1024x768", "800x600") brings a desktop of them
    (with the prefix's twin) for the rest of the test; the program ends on it before it stops."""
    opened = []

    def open_desktop(*screens):
        own = OwnDesktop(list(screens))
        own.__enter__()
        opened.append(own)
        return own

    yield open_desktop
    for own in reversed(opened):
        own.__exit__(None, None, None)


@pytest.fixture
def app(request, builds, out, desktop, monitors):
    """kvintra.exe, not yet started; ended at the test's end whatever happened. When the test failed, a screenshot
    of the desktop it was on (failed.png) and the program's log (kvintra.log) stay in the test's folder."""
    log = os.path.join(out, "kvintra.log")
    program = App(builds.program, builds.probe, log=log)
    yield program
    if failed(request):
        try:
            save_screen(os.path.join(out, "failed.png"))
        except Exception as e:  # the test's own failure is the one to report
            print("No screenshot of the failure: %s" % e)
    program.quit()
    if not failed(request) and os.path.exists(log):
        os.remove(log)


@pytest.fixture
def holder(builds, out, desktop):
    """Another program that holds Windows key + Home, as Explorer does on Windows; ended after the test."""
    held = Holder(builds.holder, out)
    yield held
    held.close()
