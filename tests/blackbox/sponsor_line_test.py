"""kvintra.exe from outside: the sponsor line along the display's bottom edge moves left about 30 px a second."""
import os
import subprocess
import time

import kvtest

SPONSOR = (55, 55, 55)
PIXELS_PER_SECOND = 1000 / 30  # one pixel per 30 ms step, at most


def sponsor_band(app):
    # The lowest band of the display.
    return max(app.display_bands(), key=lambda w: w.top)


def band_columns(shot, band):
    """The band's pixels, one tuple of colours per column."""
    ys = range(band.client_top, band.client_top + band.client_height)
    xs = range(band.client_left, band.client_left + band.client_width)
    return [tuple(shot.pixel(x, y) for y in ys) for x in xs]


def ink_columns(columns):
    return [x for x, column in enumerate(columns) if any(c != SPONSOR for c in column)]


def shift_left(before, after, largest=120):
    """The leftward shift that lays the later band best over the earlier one (fewest differing columns)."""
    return min(range(largest + 1),
               key=lambda s: sum(1 for x in range(s, len(before)) if before[x] != after[x - s]))


def grab(args, name):
    """A screenshot's file and its moment (the middle of the screen grab); read it later, so that the reading
    does not lengthen the time between two shots."""
    path = os.path.join(args.out, name)
    start = time.monotonic()
    subprocess.run(["import", "-window", "root", path], check=True, timeout=30)
    return path, (start + time.monotonic()) / 2


def columns_of(path, band):
    return band_columns(kvtest.Image(path), band)


def test(app, args):
    app.start()
    band = sponsor_band(app)
    display = app.display()
    assert band.client_top + band.client_height == display.top + display.height, (band, display)
    # Wait until the line is well inside the band, so that neither shot falls between two passes.
    kvtest.wait_for(lambda: len(ink_columns(columns_of(grab(args, "sponsor0.png")[0], band))) > 100,
                    timeout=30, step=0.5, what="sponsor text on the band")

    path1, t1 = grab(args, "sponsor1.png")
    time.sleep(1.0)
    path2, t2 = grab(args, "sponsor2.png")
    first, second = columns_of(path1, band), columns_of(path2, band)
    assert ink_columns(first) and ink_columns(second), "no text on the band"

    moved = shift_left(first, second)
    expected = (t2 - t1) * PIXELS_PER_SECOND
    print("moved %d px in %.2f s (at most %.0f expected)" % (moved, t2 - t1, expected))
    # Roughly 30 px a second: one pixel per 30 ms step at most, a little less on a busy machine.
    assert 0.6 * expected <= moved <= expected + 6, (moved, expected)

    # Quitting stops the line's thread with the display: the program ends, neither hanging nor crashing.
    app.probe.click(app.button("Avsluta").hwnd)
    try:
        code = app.proc.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise AssertionError("kvintra.exe did not end after Avsluta")
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    kvtest.main(test)
