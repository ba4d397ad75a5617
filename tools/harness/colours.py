"""The display's colours as its source writes them (display/BigshowColours.h), for the tests that read its pixels:
one source for the program and its tests."""
import functools
import os
import re

from .tree import ROOT

SOURCE = os.path.join(ROOT, "display", "BigshowColours.h")
LINE = re.compile(r"^constexpr TColor (k\w+) = Rgb\((\d+), (\d+), (\d+)\);", re.MULTILINE)


@functools.lru_cache(maxsize=None)
def _all():
    with open(SOURCE) as f:
        return {name: tuple(int(v) for v in parts) for name, *parts in LINE.findall(f.read())}


def display_colour(name):
    """A colour of the display as (red, green, blue), by its name in the source (kBandGrey)."""
    colours = _all()
    assert name in colours, "no colour %s in %s (it has %s)" % (name, SOURCE, ", ".join(sorted(colours)))
    return colours[name]
