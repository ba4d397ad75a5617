"""The build tree's one Wine prefix, shared by the run, the tests and the benchmarks, and the run's settings file
in it, which the tests set aside while they run.

What lies in and beside the prefix (build/windows-x64/wineprefix), and why:
- wineprefix/.kvintra-prepared: the prefix is complete; its lines name the widths it was prepared for (x86_64,
  and i386 if 32-bit programs could run then). Without it, or without i386 once they can run, the prefix is
  made again, keeping the run's settings file.
- wineprefix/drive_c/windows/Fonts: fonts that Debian's fonts-wine ships but Wine does not find where they lie
  (FONTS); a prepared prefix that lacks one, made before it joined the list, gets it at the next start.
- wineprefix.log: what Wine said while preparing the prefix and starting its servers.
- wineprefix-twin: a second prefix for the tests that bring a desktop (and so a Wine server) of their own; the
  large files are hard links into the prefix, the small ones that Wine rewrites are copies.
- wineprefix-2, -3, ... and their twins wineprefix-2-twin ...: made the same way at each test run, for the
  suite's other desktops (harness.fixtures); the first desktop has the prefix itself and wineprefix-twin.
- wineprefix-bench1, -bench2, ...: made the same way at each four-TV benchmark, one for each desk that it
  measures, since desks measured at the same time need a Wine server each.
- wineprefix/drive_c/windows/kvintra.ini.set-aside: the run's settings file while the tests run.
- wineprefix.no-settings-file: the run had no settings file when the tests began; the one that the tests leave
  is removed at their end. Beside the prefix, since a first test run has yet to make the prefix.
Both marks of a setting-aside outlive a command that did not end; the next command (or run) puts back from them.
"""
import glob
import os
import shutil
import subprocess

from . import wine
from .console import say

PREPARED = ".kvintra-prepared"
WINE_FONTS = "/usr/share/wine/fonts"
# Marlett draws the caption buttons, which without it come out as "0 1 r". Wine's Tahoma stays out, though
# Wine finds no Tahoma without it: it is drawn from Bitstream Vera Sans and runs far wider than Windows' Tahoma
# (the tips label 173 pixels against a designed 159), while the Liberation Sans that Wine gives instead draws the
# control panel's texts within a pixel of the design's widths, as Windows' Tahoma does.
FONTS = ("marlett.ttf",)


def twin_of(prefix):
    return prefix + "-twin"


def windows_folder(prefix=None):
    """The Windows folder of the prefix (by default the current one)."""
    return os.path.join(prefix or os.environ["WINEPREFIX"], "drive_c", "windows")


def unix_path(windows_path):
    """A path on the current prefix's drive C as this machine sees it."""
    drive, rest = windows_path.split(":", 1)
    assert drive.lower() == "c", windows_path
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", *rest.strip("\\").split("\\"))


def settings_file(prefix=None):
    """The program's settings file in the prefix (by default the current one): a bare file name given to the
    profile functions lands in the Windows folder."""
    return os.path.join(windows_folder(prefix), "kvintra.ini")


def settings_stamp():
    """The current prefix's settings file as bytes and time of its last write: unchanged only if nothing wrote
    it, not even the same bytes."""
    path = settings_file()
    with open(path, "rb") as f:
        return f.read(), os.stat(path).st_mtime_ns


def write_settings(text):
    """Writes the current prefix's settings file as the program reads it: Windows line ends, ANSI code page."""
    path = settings_file()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\r\n", encoding="cp1252") as f:
        f.write(text)


def prepared_for(prefix):
    try:
        with open(os.path.join(prefix, PREPARED)) as f:
            return f.read().split()
    except FileNotFoundError:
        return None


def ensure_prepared(prefix, display):
    """Makes the prefix where it is missing. One prepared while 32-bit programs could not run lacks its 32-bit
    side: it is prepared again once they can. A prepared prefix and its twin get the fonts that they lack."""
    widths = prepared_for(prefix)
    if widths is None or ("i386" not in widths and wine.wine32_runs()):
        prepare(prefix, display)
        return
    for made in (prefix, twin_of(prefix)):
        if prepared_for(made) is not None:
            add_fonts(made)


def prepare(prefix, display):
    """Makes the prefix and its twin; leaves no Wine server running. A prefix made again keeps the run's
    settings file."""
    say("Preparing this build tree's Wine prefix, once (about 12 s; longer where qemu runs the 32-bit side): "
        + prefix)
    windows = windows_folder(prefix)
    kept = {os.path.basename(p): open(p, "rb").read() for p in glob.glob(settings_file(prefix) + "*")
            if os.path.isfile(p)}
    for old in (prefix, twin_of(prefix)):
        shutil.rmtree(old, ignore_errors=True)
    os.makedirs(prefix)
    open(prefix + ".log", "w").close()
    server = wine.Server(prefix, display)
    try:
        server.start(first=True)
        server.manage_windows(False)
    finally:
        server.stop()
    plain_user_folders(prefix)
    add_fonts(prefix)
    with open(os.path.join(prefix, PREPARED), "w") as f:
        f.write("x86_64\n" + ("i386\n" if wine.wine32_runs() else ""))
    make_twin(prefix)
    for name, data in kept.items():
        with open(os.path.join(windows, name), "wb") as f:
            f.write(data)


def add_fonts(prefix):
    """Copies into the prefix's Fonts folder those of FONTS that it lacks; Wine finds them at its next start."""
    folder = os.path.join(windows_folder(prefix), "Fonts")
    os.makedirs(folder, exist_ok=True)
    for name in FONTS:
        if not os.path.isfile(os.path.join(folder, name)):
            shutil.copy(os.path.join(WINE_FONTS, name), folder)


def plain_user_folders(prefix):
    """Wine links the user's Desktop, Documents and so on to the home directory; here they are plain folders, so
    that nothing a Windows program saves there leaves the build tree."""
    for link in glob.glob(os.path.join(prefix, "drive_c", "users", "*", "*")):
        if os.path.islink(link):
            os.remove(link)
            os.makedirs(link)


def make_twin(prefix):
    make_copy(prefix, twin_of(prefix))


def make_copy(prefix, copy):
    """A prefix made anew from a prepared one: its large files hard links, the files that Wine rewrites copies,
    its temporary folders empty."""
    shutil.rmtree(copy, ignore_errors=True)
    subprocess.run(["cp", "-al", prefix, copy], check=True)
    # The run's settings file, set aside or not, stays the run's alone: a copy starts without it.
    for path in glob.glob(settings_file(copy) + "*"):
        os.remove(path)
    # Temporary files are the run's alone, and a program rewrites a file there in place: linked, the copy's
    # report of the field check would be the one that the other prefix's check has just written.
    temps = glob.glob(os.path.join(copy, "drive_c", "users", "*", "Temp"))
    temps.append(os.path.join(copy, "drive_c", "windows", "temp"))
    for temp in temps:
        if os.path.isdir(temp) and not os.path.islink(temp):
            shutil.rmtree(temp)
            os.mkdir(temp)
    # Wine rewrites these in place: each prefix gets its own.
    for folder, _dirs, files in os.walk(copy):
        for name in files:
            if name.lower().endswith((".reg", ".ini")):
                path = os.path.join(folder, name)
                shutil.copy2(path, path + ".own")
                os.replace(path + ".own", path)


def set_aside_settings(prefix):
    """Sets the run's settings file aside for a test command (each test starts from a settings file of its own
    making), or marks that it had none. An earlier setting-aside that was never undone stands."""
    ini, none = settings_file(prefix), prefix + ".no-settings-file"
    if os.path.exists(ini + ".set-aside") or os.path.exists(none):
        return
    if os.path.isfile(ini):
        os.replace(ini, ini + ".set-aside")
    else:
        open(none, "w").close()


def put_back_settings(prefix):
    ini, none = settings_file(prefix), prefix + ".no-settings-file"
    if os.path.isfile(ini + ".set-aside"):
        os.replace(ini + ".set-aside", ini)
    # With no settings file of the run's own, the next run must not start from one a test left.
    if os.path.exists(none):
        for path in (ini, none):
            if os.path.isfile(path):
                os.remove(path)
