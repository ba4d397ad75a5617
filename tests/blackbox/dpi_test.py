"""kvintra.exe at 96, 120, 144 and 192 dots per inch on two 1920 x 1080 monitors, seen from outside: the panel
on monitor 1 with every control apart and every text whole, the number field painted whole, the display over
monitor 2 less its margin."""
import os

import pytest

from harness import wine
from harness.pictures import screenshot
from harness.session import OwnDesktop

MONITOR = (1920, 1080)
# Wine has one scale for all monitors, read from here when a program starts.
SCALE_KEYS = [r"HKCU\Control Panel\Desktop",
              r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"]
WHITE = (255, 255, 255)


def wine_tool(name, *args):
    """What one of Wine's own programs (reg, wineboot) printed."""
    return wine.output(name, *args, timeout=120)


def read_scale(key):
    """The value under a key, or None where the prefix has none."""
    for line in wine_tool("reg", "query", key, "/v", "LogPixels").splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "LogPixels":
            return int(parts[2], 0)
    return None


def write_scale(key, dpi):
    """Sets the value, or deletes it for None; a refused write fails here, not later as a wrong scale."""
    if dpi is None:
        args = ["delete", key, "/v", "LogPixels", "/f"]
    else:
        args = ["add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"]
    code = wine.run("reg", *args, timeout=120)
    assert code == 0, "reg %s: exit code %d" % (" ".join(args), code)


def set_scale(values):
    for key, dpi in zip(SCALE_KEYS, values):
        write_scale(key, dpi)
    # Restarts the prefix's services, which keep the scale they started with.
    wine_tool("wineboot", "-r")


def mul_div(pixels, dpi):
    """Pixels at 96 dots per inch at another scale, halves away from zero, as Windows' MulDiv."""
    value = abs(pixels) * dpi
    scaled = (value + 48) // 96
    return -scaled if pixels < 0 else scaled


def rect(w):
    return (w.left, w.top, w.left + w.width, w.top + w.height)


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def panel_controls(app):
    """The panel's own visible controls: not the edit and the button inside the number field."""
    shown = [w for w in app.panel_children() if w.visible]
    return [w for w in shown if not any(inside(rect(w), rect(o)) and rect(o) != rect(w) for o in shown)]


def text_size(app, window, height):
    """The room the window's text needs in the panel's font, Tahoma of that pixel height, regular."""
    return app.probe.text_size(window.hwnd, "Tahoma", height, 400)


def check_panel(app, dpi):
    panel = app.panel()
    assert inside(rect(panel), (0, 0) + MONITOR), panel
    client = (panel.client_left, panel.client_top, panel.client_left + panel.client_width,
              panel.client_top + panel.client_height)
    # The scale took effect: the panel is at least its design scaled.
    assert panel.client_width >= mul_div(322, dpi) and panel.client_height >= mul_div(165, dpi), panel
    print("at %d dots per inch: panel's client area %dx%d, its design scaled %dx%d" % (
        dpi, panel.client_width, panel.client_height, mul_div(322, dpi), mul_div(165, dpi)))
    controls = panel_controls(app)
    # Three edits (the number field's own counts as one), two labels, three buttons.
    assert len(controls) == 8, controls
    for i, a in enumerate(controls):
        assert inside(rect(a), client), (a, client)
        for b in controls[i + 1:]:
            assert not overlap(rect(a), rect(b)), (a, b)
    font = mul_div(-11, dpi)
    for w in controls:
        kind = w.cls.upper()
        if kind == "STATIC":
            size = text_size(app, w, font)
            assert size.width <= w.width and size.height <= w.height, (w, size)
        elif kind == "BUTTON":
            # Room for the button's raised edges and its focus frame on either side.
            size = text_size(app, w, font)
            room = (w.width - 2 * mul_div(3, dpi), w.height - 2 * mul_div(2, dpi))
            assert size.width <= room[0] and size.height <= room[1], (w, size)


def number_field(app):
    """The number field, its edit and its button: the field is the visible own-class control of the panel."""
    children = [w for w in app.panel_children() if w.visible]
    field = [w for w in panel_controls(app) if w.cls == "KvintraControl"][0]
    parts = [w for w in children if w.hwnd != field.hwnd and inside(rect(w), rect(field))]
    edits = [w for w in parts if w.cls.upper() == "EDIT"]
    buttons = [w for w in parts if w.cls == "KvintraControl"]
    assert edits and buttons, "the number field %r and what lies inside it: %r (of %r)" % (field, parts, children)
    return field, edits[0], buttons[0]


def check_number_field(app, shot):
    """Inside the field's frame nothing but its white, the digits in their edit and the button."""
    field, edit, button = number_field(app)
    ink = []
    for y in range(field.top + 1, field.top + field.height - 1):
        for x in range(field.left + 1, field.left + field.width - 1):
            if button.left <= x < button.left + button.width and button.top <= y < button.top + button.height:
                continue
            if shot.pixel(x, y) != WHITE:
                ink.append((x, y))
    assert ink, "no digits in the number field %r, edit %r, button %r" % (field, edit, button)
    stray = [p for p in ink if not (edit.left <= p[0] < edit.left + edit.width and
                                    edit.top <= p[1] < edit.top + edit.height)]
    assert not stray, "pixels around the digits: %s" % stray[:10]


@pytest.fixture(scope="module")
def full_hd_pair(desktop):
    """Two 1920 x 1080 monitors on a desktop of their own for all the scales; the scale that its prefix (the twin,
    which serves other tests) had is put back at the end."""
    size = "%dx%d" % MONITOR
    with OwnDesktop([size, size]):
        before = [read_scale(key) for key in SCALE_KEYS]
        yield
        set_scale(before)
        assert [read_scale(key) for key in SCALE_KEYS] == before


@pytest.fixture
def scaled(full_hd_pair, request):
    """The case's scale, set before the program starts."""
    print("at %d dots per inch" % request.param)
    set_scale([request.param, request.param])
    return request.param


@pytest.mark.parametrize("scaled", [96, 120, 144, 192], indirect=True)
def test_panel_and_number_field_at_the_scale(app, out, scaled):
    dpi = scaled
    app.start(display_at=(MONITOR[0] + 1, 1))
    display = app.display()
    assert (display.left, display.top, display.width, display.height) == (
        MONITOR[0] + 1, 1, MONITOR[0] - 2, MONITOR[1] - 2), display
    check_panel(app, dpi)
    check_number_field(app, screenshot(os.path.join(out, "dpi-%d.png" % dpi)))
