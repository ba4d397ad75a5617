"""Where the commands find the source tree, the 64-bit build and its Wine prefix."""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "build", "windows-x64")
PREFIX = os.path.join(BUILD, "wineprefix")


def built(name):
    """A program of the 64-bit build, by its file name."""
    return os.path.join(BUILD, name)
