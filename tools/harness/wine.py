"""Wine as every command and test starts it: the loaders, their environment, and a Wine server kept running."""
import functools
import os
import subprocess
import tempfile

from . import peread
from .tree import built

WINE = "/usr/lib/wine/wine64"
# 32-bit programs need the 32-bit loader (here run by qemu-user); it shares the 64-bit wine server and prefix.
WINE32 = "/usr/lib/wine/wine"
WINESERVER = "/usr/lib/wine/wineserver64"

# qemu 7.2 takes Wine's fixed-address reservations as mere hints unless it reserves the guest's address space up
# front: without this every 32-bit start takes 60-100 s instead of 5-10 s, and a 64-bit wineboot that prepares the
# 32-bit side of a prefix 150 s instead of 25 s. 0x80000000 is too small ("failed to map the shared user data").
# Set for every Wine start, 64-bit ones included, since they start 32-bit ones; ignored where no qemu runs.
QEMU_RESERVED_VA = "0x82000000"

QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def environment(prefix):
    """What every Wine start on the prefix needs: quiet, no Mono or Gecko prompt, and no menu builder, which would
    write start-menu entries and icons into the home directory."""
    return dict(WINEPREFIX=prefix, WINEDEBUG="-all", QEMU_RESERVED_VA=QEMU_RESERVED_VA,
                WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")


def use_prefix(prefix):
    """The environment of every Wine start from here on, children included."""
    os.environ.update(environment(prefix))


@functools.lru_cache(maxsize=None)
def loader(program):
    """The loader for a program file by the machine in its header; Wine's own programs (notepad) are 64-bit."""
    if os.path.isfile(program) and peread.PeFile(program).machine == peread.MACHINE_I386:
        return WINE32
    return WINE


def start(program, *args, stdout=subprocess.DEVNULL, own_session=False, log=None):
    """Starts a Windows program. Its output goes to a file, never a pipe: a Wine service that the start brings up
    would hold a pipe open. With a log (an open file), what the program says goes there, with Wine's errors and the
    exceptions raised in the program. In a session of its own, Ctrl+C in the terminal does not reach it; otherwise
    it goes with its caller's process group (a test ended by CTest takes its program along)."""
    env = None
    if log is not None:
        stdout, env = log, dict(os.environ, WINEDEBUG="fixme-all,warn+seh")
    return subprocess.Popen([loader(program), program] + [str(a) for a in args], stdin=subprocess.DEVNULL,
                            stdout=stdout, stderr=subprocess.STDOUT if log is not None else subprocess.DEVNULL,
                            env=env, start_new_session=own_session)


def run(program, *args, stdout=subprocess.DEVNULL, timeout=30):
    """Runs a Windows program to its end; its exit code."""
    proc = start(program, *args, stdout=stdout)
    try:
        return proc.wait(timeout=timeout)
    except BaseException:
        proc.kill()
        proc.wait()
        raise


def output(program, *args, timeout=30):
    """Runs a Windows program to its end; what it printed, read through a file."""
    with tempfile.TemporaryFile() as out:
        run(program, *args, stdout=out, timeout=timeout)
        out.seek(0)
        return out.read().decode("cp1252", "replace")


def patience(program, seconds):
    """How long to wait for a program to come up: the seconds given, or five minutes for a 32-bit one, whose
    Wine start-up under qemu takes 5-10 s on an idle machine and a minute or more on a busy one."""
    return 300 if loader(program) == WINE32 else seconds


def wine32_runs():
    """Whether 32-bit Wine runs here (through qemu-user where the kernel runs no 32-bit code)."""
    return os.access(WINE32, os.X_OK) and subprocess.run([WINE32, "--version"], **QUIET).returncode == 0


class Server:
    """A persistent Wine server of a prefix with its services, on a display. Started in a session of
    its own and detached from our pipes: it outlives the Wine starts that follow, each then taking 0.1 s."""

    def __init__(self, prefix, display):
        self.prefix = prefix
        self.display = display
        self.log = prefix + ".log"
        self.keeper = None

    def _run(self, *command, check=False, timeout=None):
        with open(self.log, "a") as log:
            done = subprocess.run(list(command), env=self._env(DISPLAY=self.display), stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=log, start_new_session=True, timeout=timeout)
        if check and done.returncode != 0:
            raise RuntimeError("%s failed (exit %d); Wine's log: %s" % (
                " ".join(command[1:]), done.returncode, self.log))

    def start(self, first=False, timeout=None):
        """Starts the server and Wine's services; first=True makes the prefix, once."""
        self._run(WINESERVER, "-p")
        if first:
            self._run(WINE, "wineboot", "-i", check=True)
        else:
            # The services start with the server, so that the first program start is not slowed by them.
            self._run(WINE, "wineboot", timeout=timeout)
            self._keep_desktop()
        return self

    def _keep_desktop(self):
        """The desktop kept open by the probe for as long as the server runs. Wine closes it a second after its
        last program has gone; the next program's first window then starts it again, and that start holds the
        program's output pipes for the second: a test program that makes a window took 1.4 s instead of 0.2 s."""
        if not os.path.isfile(built("kvprobe.exe")):
            return  # a run that built only the program: each start pays the second
        with open(self.log, "a") as log:
            self.keeper = subprocess.Popen([WINE, built("kvprobe.exe"), "hold"], env=self._env(DISPLAY=self.display),
                                           stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)

    def manage_windows(self, managed):
        """Whether Wine leaves its windows to a window manager or places them itself. The virtual desktop has no
        manager, and Wine must not wait for one: two seconds at every hide."""
        self._run(WINE, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d",
                  "Y" if managed else "N", "/f", check=True)

    def stop(self):
        """Ends the server and waits until it has written its registry and left."""
        for flag in ("-k", "-w"):
            subprocess.run([WINESERVER, flag], env=self._env(), **QUIET)
        if self.keeper:
            try:
                self.keeper.wait(timeout=10)  # ended with the server
            except subprocess.TimeoutExpired:
                self.keeper.kill()
                self.keeper.wait()

    def _env(self, **more):
        return dict(os.environ, WINEPREFIX=self.prefix, **more)
