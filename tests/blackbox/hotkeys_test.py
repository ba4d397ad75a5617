"""Windows key + Home / End change the number while another program has the focus, also when one is taken."""
import os

import pytest

from harness import wine
from harness.pictures import screenshot
from harness.program import click_at, xdotool
from harness.waiting import holds_for, wait_for


class Panel:
    """The control panel's number field, read from outside. While kvintra pauses for a flash it cannot answer,
    and a reading is then None."""

    def __init__(self, app):
        self.app = app
        self.hwnd = wait_for(app.panel, what="the control panel").hwnd
        # The visible edit with a whole number in it; found once, so that it can be read also while hidden.
        self.edit = wait_for(lambda: [w.hwnd for w in app.probe.children(self.hwnd)
                                      if w.cls.upper() == "EDIT" and w.visible and w.text.isdigit()],
                             what="the number field")[0]

    def number(self):
        field = self.app.probe.child(self.hwnd, self.edit)
        return int(field.text) if field and field.text.isdigit() else None

    def expect(self, value, what):
        wait_for(lambda: self.number() == value, timeout=20, what="%s: %d" % (what, value))
        wait_for(lambda: self.app.display_bands()[1].text == str(value), what="%d on the display" % value)

    def stays(self, value, what):
        # Every press costs a 400 ms flash; one that still came would show within this time.
        holds_for(lambda: self.number() in (value, None), 1.5, what="%s: %d" % (what, value))
        readings = []
        wait_for(lambda: readings.append(self.number()) or readings[-1] is not None, what="a reading")
        assert readings[-1] == value, "%s: %d, not %d" % (what, readings[-1], value)

    def set(self, value):
        self.app.probe.set_text(self.edit, value)
        self.expect(value, "the number typed in")


class Other:
    """Another Windows program on the desktop that takes the focus: Wine's Notepad."""

    def __init__(self, app):
        self.app = app
        self.proc = wine.start("notepad")

    def window(self):
        for w in self.app.probe.windows():
            if w.cls == "Notepad" and w.visible:
                return w
        return None

    def focus(self):
        w = wait_for(self.window, timeout=30, what="Notepad's window")
        click_at(w.client_left + w.client_width // 2, w.client_top + w.client_height // 2)

    def close(self):
        self.proc.kill()
        self.proc.wait()


@pytest.fixture
def other(app):
    """Notepad on the desktop beside the program; ended after the test."""
    notepad = Other(app)
    yield notepad
    notepad.close()


def no_error_box(app):
    boxes = app.error_boxes()
    assert not boxes, boxes


def test_the_keys_work_while_another_program_has_the_focus(app, other, out):
    app.start()
    no_error_box(app)
    panel = Panel(app)
    panel.expect(0, "a fresh start")
    other.focus()
    xdotool("key", "--delay", "40", "super+Home", "super+Home", "super+Home")
    panel.expect(3, "three quick presses of Windows key + Home")
    panel.stays(3, "exactly three raises")
    screenshot(os.path.join(out, "hotkeys-raised.png"))
    xdotool("key", "super+End")
    panel.expect(2, "Windows key + End")
    xdotool("key", "--delay", "40", "super+End", "super+End", "super+End", "super+End")
    panel.expect(0, "lowered to 0")
    panel.stays(0, "not below 0")
    # Hidden in the tray, the control panel still answers both keys.
    app.hide_panel()
    wait_for(lambda: not app.panel_shown(), what="the control panel hidden")
    other.focus()
    xdotool("key", "--delay", "40", "super+Home", "super+Home", "super+End")
    panel.expect(1, "two raises and one lowering while hidden")
    app.quit()


def test_the_keys_work_while_windows_home_is_taken(holder, app, other):
    # As Explorer holds it on Windows: the other program has the combination before kvintra starts.
    app.start()
    no_error_box(app)
    panel = Panel(app)
    panel.set(2)
    other.focus()
    xdotool("key", "--delay", "40", "super+Home", "super+Home", "super+Home")
    panel.expect(5, "three quick presses of Windows key + Home taken by another program")
    panel.stays(5, "exactly three raises")
    xdotool("key", "super+End")
    panel.expect(4, "Windows key + End while Windows key + Home is taken")
    assert holder.presses() == 0, "the other program got %d presses" % holder.presses()
    app.quit()
