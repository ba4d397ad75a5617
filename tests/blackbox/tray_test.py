"""kvintra.exe from outside: its icon in the system tray hides and shows the control panel and opens the tray menu."""
import subprocess
import time

import kvtest

MF_GRAYED = 0x1
MF_HILITE = 0x80
MF_SEPARATOR = 0x800
# Longer than the double-click time, so that two clicks on the icon stay two clicks.
BETWEEN_CLICKS = 0.7


def tray_icons(app):
    """Wine's stand-alone tray window (no desktop tray here) shows a child window per icon."""
    for w in app.probe.windows():
        if w.cls == "__winex11_standalone_tray" and w.visible:
            return [c for c in app.probe.children(w.hwnd) if c.cls == "__winex11_tray_icon"]
    return []


def raise_tray():
    # Nothing may cover the icon where the pointer clicks.
    subprocess.run(["xdotool", "search", "--name", "Wine System Tray", "windowraise"], timeout=30,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def click_icon(app, button):
    icon = kvtest.wait_for(lambda: tray_icons(app), what="the tray icon")[-1]
    raise_tray()
    kvtest.click_at(icon.left + icon.width // 2, icon.top + icon.height // 2, button)


def panel_shown(app):
    panel = app.panel()
    return panel is not None and panel.visible


def open_menu_window(app):
    for w in app.probe.windows():
        if w.cls == "#32768" and w.visible:
            return w
    return None


def hilited(app):
    for index, _text, state, _default in app.probe.menu():
        if int(state) & MF_HILITE:
            return int(index)
    return None


def choose(app, menu_window, index, count):
    """Moves the pointer over the menu until the item is highlighted, then clicks it."""
    x = menu_window.left + menu_window.width // 2
    step = menu_window.height / (count + 0.5)
    y = int(menu_window.top + step * (index + 0.5))
    for _ in range(12):
        kvtest.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.2)
        now = hilited(app)
        if now == index:
            kvtest.xdotool("click", 1)
            return
        y += max(2, int(step // 3)) if now is None or now < index else -max(2, int(step // 3))
    raise AssertionError("could not point at menu item %d" % index)


def test(app, args):
    app.start()
    icons = kvtest.wait_for(lambda: tray_icons(app), what="the tray icon")
    assert len(icons) == 1, icons

    number = [e for e in app.edits() if e.visible and e.text == "0"][0]
    app.probe.run("settext", number.hwnd, "12")
    kvtest.wait_for(lambda: app.display_bands()[1].text == "12", what="12 on the display")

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

    # A right click opens the menu, with the number's text in two captions; the panel stays hidden.
    click_icon(app, 3)
    menu_window = kvtest.wait_for(lambda: open_menu_window(app), what="the tray menu")
    items = app.probe.menu()
    texts = [text for _i, text, _s, _d in items]
    assert texts == ["Visa kontrollpanel", "Öka med 1 (nuvarande 12)", "Minska med 1 (nuvarande 12)",
                     "Blinka kvintra", "Avsluta", "", "Gå till kvintra.example",
                     "(c) Kvintra, kvintra.example"], texts
    states = [int(state) for _i, _t, state, _d in items]
    assert [d for _i, _t, _s, d in items] == ["1"] + ["0"] * 7, items
    assert states[5] & MF_SEPARATOR, items
    assert [bool(s & MF_GRAYED) for i, s in enumerate(states) if i != 5] == [False] * 6 + [True], items
    assert not panel_shown(app)

    # "Avsluta" from the menu while the panel is hidden ends the program, and the icon goes with it.
    choose(app, menu_window, texts.index("Avsluta"), len(texts))
    try:
        app.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end after Avsluta")
    kvtest.wait_for(lambda: not tray_icons(app), what="the icon to leave the tray")


kvtest.main(test)
