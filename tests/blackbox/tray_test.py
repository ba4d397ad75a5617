"""kvintra.exe from outside: its icon in the system tray hides and shows the control panel and opens the tray menu.

Another process cannot read the items of our menu under Wine (its menus belong to the process that made them), so
the menu is read from the screen: its text lines, the separator and the greyed notice, and its width, which
follows the number's text quoted in two captions. The captions themselves are checked in-process.
"""
import os
import subprocess
import time

import kvtest

# Longer than the double-click time, so that two clicks on the icon stay two clicks.
BETWEEN_CLICKS = 0.7
# A spot of the desktop that no window covers: the panel and the tray sit higher, the display on monitor 2.
EMPTY_DESKTOP = (600, 700)


def tray_icons(app):
    """Wine's stand-alone tray window (there is no desktop tray here) shows a child window per icon."""
    for w in app.probe.windows():
        if w.cls == "__winex11_standalone_tray" and w.visible:
            return [c for c in app.probe.children(w.hwnd) if c.cls == "__winex11_tray_icon"]
    return []


def click_icon(app, button):
    icon = kvtest.wait_for(lambda: tray_icons(app), what="the tray icon")[-1]
    # Nothing may cover the icon where the pointer clicks.
    subprocess.run(["xdotool", "search", "--name", "Wine System Tray", "windowraise"], timeout=30,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A synchronous move to where the pointer already is would wait for a motion that never comes.
    kvtest.xdotool("mousemove", *EMPTY_DESKTOP)
    kvtest.click_at(icon.left + icon.width // 2, icon.top + icon.height // 2, button)


def panel_shown(app):
    panel = app.panel()
    return panel is not None and panel.visible


def open_menu(app):
    for w in app.probe.windows():
        if w.cls == "#32768" and w.visible:
            return w
    return None


def menu_lines(shot, menu):
    """The menu's lines top to bottom, as (kind, top, bottom): "text" in black, "line" for the separator,
    "grey" for greyed text. The font is drawn without smoothing: black text, grey for the rest."""
    left, right = menu.left + 3, menu.left + menu.width - 3
    kinds = []
    for y in range(menu.top + 1, menu.top + menu.height - 1):
        row = [max(shot.pixel(x, y)) for x in range(left, right)]
        dark = sum(1 for v in row if v < 100)
        grey = sum(1 for v in row if 100 <= v < 200)
        if dark:
            kinds.append((y, "text"))
        elif grey > 0.8 * len(row):
            kinds.append((y, "line"))
        elif grey:
            kinds.append((y, "grey"))
    lines = []
    for y, kind in kinds:
        # Accents and descenders leave a blank row or two inside one line of text.
        if lines and lines[-1][0] == kind and y - lines[-1][2] <= 3:
            lines[-1][2] = y
        else:
            lines.append([kind, y, y])
    return [tuple(line) for line in lines]


def read_menu(app, args, name):
    menu = kvtest.wait_for(lambda: open_menu(app), what="the tray menu")
    # Drawn once two screenshots in a row show the same lines.
    seen = []

    def drawn():
        seen.append(menu_lines(kvtest.screenshot(os.path.join(args.out, name)), menu))
        return len(seen) > 1 and seen[-1] and seen[-1] == seen[-2]

    kvtest.wait_for(drawn, what="the tray menu drawn")
    return menu, seen[-1]


def choose(menu, lines, index):
    kind, top, bottom = lines[index]
    assert kind == "text", lines
    kvtest.click_at(menu.left + menu.width // 2, (top + bottom) // 2)


def number_shown(app):
    return app.display_bands()[1].text


def test(app, args):
    app.start()
    icons = kvtest.wait_for(lambda: tray_icons(app), what="the tray icon")
    assert len(icons) == 1, icons
    number = [e for e in app.edits() if e.visible and e.text == "0"][0]
    app.probe.run("settext", number.hwnd, "12")
    kvtest.wait_for(lambda: number_shown(app) == "12", what="12 on the display")

    # Left clicks toggle the control panel; showing it places it on the monitor without the display.
    click_icon(app, 1)
    kvtest.wait_for(lambda: not panel_shown(app), what="the panel hidden by a click")
    time.sleep(BETWEEN_CLICKS)
    click_icon(app, 1)
    kvtest.wait_for(lambda: panel_shown(app), what="the panel shown by a click")
    assert app.panel().left == 10, app.panel()
    time.sleep(BETWEEN_CLICKS)
    click_icon(app, 1)
    kvtest.wait_for(lambda: not panel_shown(app), what="the panel hidden again")
    time.sleep(BETWEEN_CLICKS)

    # A right click opens the menu: five commands, the separator, the link and the greyed notice.
    click_icon(app, 3)
    menu, lines = read_menu(app, args, "tray-menu-12.png")
    assert [kind for kind, _t, _b in lines] == ["text"] * 5 + ["line", "text", "grey"], lines
    assert not panel_shown(app), "a right click does not toggle the panel"
    # A click elsewhere closes the menu.
    kvtest.click_at(*EMPTY_DESKTOP)
    kvtest.wait_for(lambda: open_menu(app) is None, what="the menu to close on a click elsewhere")

    # The captions are written at every opening from the field's text: a longer text makes a wider menu.
    app.probe.run("settext", number.hwnd, "123456789")
    kvtest.wait_for(lambda: number_shown(app) == "123456789", what="123456789 on the display")
    click_icon(app, 3)
    wider, lines = read_menu(app, args, "tray-menu-123456789.png")
    assert wider.width > menu.width + 20, (menu, wider)

    # "Öka med 1" runs once the menu has closed; the panel stays hidden.
    choose(wider, lines, 1)
    kvtest.wait_for(lambda: number_shown(app) == "123456790", what="the number raised from the menu")
    assert not panel_shown(app)
    time.sleep(BETWEEN_CLICKS)

    # "Avsluta" from the menu while the panel is hidden ends the program, and the icon goes with it.
    click_icon(app, 3)
    menu, lines = read_menu(app, args, "tray-menu-quit.png")
    choose(menu, lines, 4)
    try:
        app.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end after Avsluta")
    kvtest.wait_for(lambda: not tray_icons(app), what="the icon to leave the tray")


kvtest.main(test)
