"""A full file system under a folder of the prefix while a program runs: an overlay whose upper layer is a small
tmpfs, filled once the files to change are on it. Reads go on from below, so Wine programs still start; every
write into the folder, and every file made beside the others, fails with "no space". Needs root."""
import contextlib
import os
import subprocess
import tempfile

UPPER_SIZE = "256k"


def mount(*args):
    subprocess.run(["mount"] + list(args), check=True, timeout=30)


def unmount(path):
    # Lazily: a Wine service may still hold something it opened through the overlay.
    subprocess.run(["umount", "-l", path], timeout=30)


def can_fill():
    return hasattr(os, "geteuid") and os.geteuid() == 0


@contextlib.contextmanager
def full(folder, files_to_change=()):
    """The folder on a full file system for the length of the block. The files named are moved to it first (by
    opening each for writing once), so that they lie on the full one too; all is as it was afterwards."""
    place = tempfile.mkdtemp(prefix="kvintra-full-")
    mount("-t", "tmpfs", "-o", "size=" + UPPER_SIZE, "tmpfs", place)
    try:
        for sub in ("upper", "work"):
            os.mkdir(os.path.join(place, sub))
        mount("-t", "overlay", "overlay", "-o", "lowerdir=%s,upperdir=%s/upper,workdir=%s/work" %
              (folder, place, place), folder)
        try:
            for name in files_to_change:
                open(os.path.join(folder, name), "r+b").close()
            fill(os.path.join(place, "upper", "filler"))
            yield
        finally:
            unmount(folder)
    finally:
        unmount(place)
        os.rmdir(place)


def fill(path):
    try:
        with open(path, "wb") as f:
            while True:
                f.write(b"\0" * 4096)
                f.flush()
    except OSError:
        pass
