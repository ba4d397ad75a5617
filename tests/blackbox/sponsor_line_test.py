"""kvintra.exe from outside: the sponsor line along the display's bottom edge moves left about 30 px a second,
also while the number flashes or blinks and the program's user-interface thread sleeps."""
import subprocess
import time

import pytest

from harness.colours import display_colour
from harness.waiting import wait_for
from harness.xscreen import XScreen

# The band's background, by its green: the sponsor colours differ in green too.
SPONSOR = display_colour("kSponsorGrey")[1]
PIXELS_PER_SECOND = 1000 / 30  # one pixel per 30 ms step, at most


def sponsor_band(app):
    # The lowest band of the display.
    return max(app.display_bands(), key=lambda w: w.top)


def number_band(app):
    # The tallest band of the display.
    return max(app.display_bands(), key=lambda w: w.height)


def ink_columns(columns):
    return [x for x, column in enumerate(columns) if column.strip(bytes([SPONSOR]))]


def shift_left(before, after, largest=120, smallest=0):
    """The leftward shift that lays the later band best over the earlier one (fewest differing columns)."""
    def differing(s):
        return sum(1 for x in range(max(s, 0), min(len(before), len(after) + s)) if before[x] != after[x - s])
    return min(range(smallest, largest + 1), key=differing)


def band_columns(screen, band):
    return columns_of_raw(screen.raw(band.client_left, band.client_top, band.client_width, band.client_height))


def columns_of_raw(raw):
    """One column's green values from top to bottom, per column: the sponsor colours differ in green too."""
    data, line, width = raw
    return [data[4 * x + 1::line] for x in range(width)]


def wait_for_text_well_inside(screen, band):
    # A hundred columns of text take three seconds or more to leave: no pass ends while the test watches.
    wait_for(lambda: len(ink_columns(band_columns(screen, band))) > 100, timeout=60, step=0.2,
             what="sponsor text well inside the band")


def watch(screen, band, number, limit):
    """Samples, as fast as they come, of (moment, number band in its flash colours, sponsor band's columns),
    until the number has been back at rest for a moment."""
    samples = []
    start = time.monotonic()
    rested = None
    while time.monotonic() < start + limit:
        flashing = screen.is_white(number.client_left + 2, number.client_top + 2)
        moment = time.monotonic()
        samples.append((moment, flashing, screen.raw(band.client_left, band.client_top, band.client_width,
                                                     band.client_height)))
        seen = any(f for _, f, _ in samples)
        rested = None if flashing or not seen else (rested or moment)
        if rested and moment - rested > 0.3:
            break
        time.sleep(0.005)
    return [(t, f, columns_of_raw(raw)) for t, f, raw in samples]


def check_moves_during(samples, what):
    """The sponsor text shows while the number is in its flash colours, at positions that advance leftwards."""
    flashing = [s for s in samples if s[1]]
    assert flashing, "never saw the %s" % what
    first, last = flashing[0][0], flashing[-1][0]
    during = [(t, columns) for t, _, columns in samples if first <= t <= last and ink_columns(columns)]
    print("%s: %.2f s in flash colours, %d samples, %d with the sponsor text" %
          (what, last - first, len(samples), len(during)))
    assert len(during) >= 3, "the sponsor text did not show during the %s" % what
    # Each sample against the one before: a few pixels at most, and never back to the right.
    steps = [shift_left(a[1], b[1], largest=int((b[0] - a[0]) * PIXELS_PER_SECOND) + 3, smallest=-3)
             for a, b in zip(during, during[1:])]
    assert all(step >= 0 for step in steps), "the sponsor text went back during the %s: %s" % (what, steps)
    moved, elapsed = sum(steps), during[-1][0] - during[0][0]
    expected = elapsed * PIXELS_PER_SECOND
    shown = sum(1 for step in steps if step)
    print("  moved %d px in %.2f s (at most %.0f expected), seen at %d positions" % (
        moved, elapsed, expected, shown + 1))
    assert 0.5 * expected <= moved <= expected + 6, "the %s: moved %d px, about %.0f expected" % (
        what, moved, expected)
    # Most steps reach the screen, not only the odd one that a repaint takes along.
    assert shown >= 0.5 * expected, "the %s: seen at %d positions over %d px" % (what, shown + 1, moved)


@pytest.fixture
def screen(desktop):
    """The X screen read straight through Xlib: a whole screenshot takes too long to catch the line between two
    steps."""
    opened = XScreen()
    yield opened
    opened.close()


def started(app):
    """The program started, and its sponsor band, which lies along the display's bottom edge."""
    app.start()
    band = sponsor_band(app)
    display = app.display()
    assert band.client_top + band.client_height == display.top + display.height, (band, display)
    return band


def test_the_line_moves_left_at_a_steady_pace_along_the_bottom_edge(app, screen):
    band = started(app)
    wait_for_text_well_inside(screen, band)
    t1, first = time.monotonic(), band_columns(screen, band)
    time.sleep(1.0)
    t2, second = time.monotonic(), band_columns(screen, band)
    assert ink_columns(first) and ink_columns(second), "no text on the band"

    moved = shift_left(first, second, largest=60)
    expected = (t2 - t1) * PIXELS_PER_SECOND
    print("moved %d px in %.2f s (at most %.0f expected)" % (moved, t2 - t1, expected))
    # Roughly 30 px a second: one pixel per 30 ms step at most, a little less on a busy machine.
    assert 0.6 * expected <= moved <= expected + 6, (moved, expected)


def test_the_line_moves_on_while_the_number_blinks_or_flashes_and_ends_with_the_program(app, screen):
    band = started(app)
    number = number_band(app)
    wait_for_text_well_inside(screen, band)
    app.probe.click(app.button("Blinka kvintra").hwnd)
    check_moves_during(watch(screen, band, number, 5), "blink")

    wait_for_text_well_inside(screen, band)
    field = [e for e in app.edits() if e.visible and e.text == "0"][0]
    # The probe waits for the field's change, so it runs beside the watching.
    setter = app.probe.start("settext", field.hwnd, "7")
    try:
        check_moves_during(watch(screen, band, number, 5), "number flash")
    finally:
        setter.wait(timeout=30)

    # Quitting stops the line's thread with the display: the program ends, neither hanging nor crashing.
    app.probe.click(app.button("Avsluta").hwnd)
    try:
        code = app.proc.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise AssertionError("kvintra.exe did not end after Avsluta")
    assert code == 0, "exit code %d" % code
