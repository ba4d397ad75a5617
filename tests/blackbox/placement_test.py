"""Monitor placement from outside: two, three and one monitor; "Byt skärm" by mouse, from the panel and the display."""

from harness import prefix
from harness.program import click, click_at, xdotool
from harness.waiting import holds_for, wait_for


def rect(w):
    return (w.left, w.top, w.width, w.height)


def label_text(app):
    return [w.text for w in app.panel_children() if w.cls.upper() == "STATIC" and "sk\xe4rmar" in w.text]


def test_two_monitors_and_byt_skarm_from_the_panel_and_the_display(app):
    app.start()
    assert rect(app.display()) == (1025, 1, 1278, 1022), app.display()
    assert app.panel().left == 10
    assert label_text(app) == ["2 sk\xe4rmar"], label_text(app)
    bands = app.display_bands()

    click(app.button("Byt sk\xe4rm"))
    wait_for(lambda: app.display_at(1, 1), what="display on monitor 1")
    assert rect(app.display()) == (1, 1, 1022, 766), app.display()
    wait_for(lambda: app.panel().left == 1034, what="panel on monitor 2")
    assert [b.height for b in app.display_bands()] == [73, 766 - 73 - 32 - 90, 32, 90], app.display_bands()

    # The display's own menu: right click anywhere on it, then its single item.
    click_at(500, 300, button=3)
    menu = wait_for(app.open_menu, what="the display's menu")
    assert menu.height < 40, menu  # one item
    xdotool("key", "Down", "Return")
    wait_for(lambda: app.display_at(1025, 1), what="display back on monitor 2")
    wait_for(lambda: app.panel().left == 10, what="panel back on monitor 1")

    # Each monitor gives the display its own layout, and the same one again after any number of switches.
    assert [b.height for b in app.display_bands()] == [b.height for b in bands] == [97, 763, 43, 119], bands
    app.quit()


def test_three_monitors_byt_skarm_goes_round_past_the_panel(app, monitors):
    monitors("1024x768", "1280x1024", "800x600")
    prefix.write_settings("[Settings]\nspMonitor_Value=3\n")
    app.start(fresh_settings=False, display_at=(2305, 1))
    assert rect(app.display()) == (2305, 1, 798, 598), app.display()
    assert app.panel().left == 10
    assert label_text(app) == ["3 sk\xe4rmar"], label_text(app)
    # Each press moves the display on to the next monitor, past the one of the panel.
    for left in (1, 1025, 1):
        click(app.button("Byt sk\xe4rm"))
        wait_for(lambda: app.display_at(left, 1), what="display at %d" % left)
    app.quit()


def test_one_monitor_the_panel_stays_usable_in_front_of_the_display(app, monitors):
    monitors("1024x768")
    app.start(display_at=(1, 1))
    holds_for(lambda: app.error_boxes() == [], 1.0, what="no error box")
    assert rect(app.display()) == (1, 1, 1022, 766), app.display()
    assert label_text(app) == ["1 sk\xe4rmar"], label_text(app)
    # Usable in front of the display: higher in the window order, and it takes typing.
    order = [w.hwnd for w in app.probe.windows()]
    assert order.index(app.panel().hwnd) < order.index(app.display().hwnd)
    click(app.button("Byt sk\xe4rm"))
    holds_for(lambda: app.error_boxes() == [] and rect(app.display()) == (1, 1, 1022, 766), 1.0,
              what="no error box, the display in place")
    app.quit()
