"""kvintra.exe from outside: its icon in the system tray hides and shows the control panel and opens the tray menu.

Another process cannot read the items of our menu under Wine (its menus belong to the process that made them), so
the menu is read from the screen: its text lines, the separator and the greyed notice, and its width, which
follows the number's text quoted in two captions. The captions themselves are checked in-process.
"""
import os
import subprocess
import time

from harness.program import BETWEEN_CLICKS, EMPTY_DESKTOP, click_at
from harness.waiting import wait_for


def number_shown(app):
    return app.display_bands()[1].text


def test_the_icon_toggles_the_panel_and_its_menu_follows_the_number(app, out):
    app.start()
    icons = wait_for(app.tray_icons, what="the tray icon")
    assert len(icons) == 1, icons
    number = [e for e in app.edits() if e.visible and e.text == "0"][0]
    app.probe.set_text(number.hwnd, "12")
    wait_for(lambda: number_shown(app) == "12", what="12 on the display")

    # Left clicks toggle the control panel; showing it places it on the monitor without the display.
    app.click_tray_icon(1)
    wait_for(lambda: not app.panel_shown(), what="the panel hidden by a click")
    time.sleep(BETWEEN_CLICKS)
    app.click_tray_icon(1)
    wait_for(app.panel_shown, what="the panel shown by a click")
    assert app.panel().left == 10, app.panel()
    time.sleep(BETWEEN_CLICKS)
    app.click_tray_icon(1)
    wait_for(lambda: not app.panel_shown(), what="the panel hidden again")
    time.sleep(BETWEEN_CLICKS)

    # A right click opens the menu: five commands, the separator, the link and the greyed notice.
    app.click_tray_icon(3)
    menu = app.read_menu(os.path.join(out, "tray-menu-12.png"))
    assert menu.kinds() == ["text"] * 5 + ["line", "text", "grey"], menu.lines
    assert not app.panel_shown(), "a right click does not toggle the panel"
    # A click elsewhere closes the menu.
    click_at(*EMPTY_DESKTOP)
    wait_for(lambda: app.open_menu() is None, what="the menu to close on a click elsewhere")

    # The captions are written at every opening from the field's text: a longer text makes a wider menu.
    app.probe.set_text(number.hwnd, "123456789")
    wait_for(lambda: number_shown(app) == "123456789", what="123456789 on the display")
    app.click_tray_icon(3)
    wider = app.read_menu(os.path.join(out, "tray-menu-123456789.png"))
    assert wider.window.width > menu.window.width + 20, (menu.window, wider.window)

    # "Öka med 1" runs once the menu has closed; the panel stays hidden.
    wider.choose(1)
    wait_for(lambda: number_shown(app) == "123456790", what="the number raised from the menu")
    assert not app.panel_shown()
    time.sleep(BETWEEN_CLICKS)

    # "Avsluta" from the menu while the panel is hidden ends the program, and the icon goes with it.
    app.click_tray_icon(3)
    app.read_menu(os.path.join(out, "tray-menu-quit.png")).choose(4)
    try:
        app.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end after Avsluta")
    wait_for(lambda: not app.tray_icons(), what="the icon to leave the tray")
