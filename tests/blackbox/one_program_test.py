"""kvintra.exe started while it already runs: the new start brings the running control panel forward and ends,
leaving one display, one tray icon and the settings file as they were; once the first has ended, or crashed, a
start runs normally."""
import os
import subprocess

import kvtest

WM_CLOSE, WM_SYSCOMMAND, SC_MINIMIZE = 0x0010, 0x0112, 0xF020
SETTINGS = "[Settings]\nedit1_Text=Hall Ett\nEdit2_Text=Bana 3\nRxSpinEdit1_Value=17\nspMonitor_Value=2\n"


def tray_icons(app):
    """Wine's stand-alone tray window (there is no desktop tray here) shows a child window per icon."""
    for w in app.probe.windows():
        if w.cls == "__winex11_standalone_tray" and w.visible:
            return [c for c in app.probe.children(w.hwnd) if c.cls == "__winex11_tray_icon"]
    return []


def displays(app):
    return [w for w in app.probe.windows() if w.cls == "KvintraControl" and w.text == "" and w.width > 700
            and w.visible]


def panel_state(app):
    """(visible, minimised, foreground) of the control panel."""
    panel = app.panel()
    iconic, foreground = app.probe.run("state", panel.hwnd).split()
    return panel.visible, iconic == "1", foreground == "1"


def settings_file():
    path = kvtest.App.settings_path()
    with open(path, "rb") as f:
        return f.read(), os.stat(path).st_mtime_ns


def second_start(app):
    """Starts another copy; it must end by itself within seconds, with exit code 0."""
    proc = subprocess.Popen([kvtest.WINE, app.args.exe], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        code = proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        proc.kill()
        raise AssertionError("the second start did not end")
    assert code == 0, "exit code %d" % code


def only_the_first_copy(app):
    assert len(displays(app)) == 1, displays(app)
    assert len(tray_icons(app)) == 1, tray_icons(app)
    assert app.display_bands()[1].text == "17", app.display_bands()
    assert not app.error_boxes(), app.error_boxes()


def test(app, args):
    kvtest.write_settings(SETTINGS)
    before = settings_file()
    app.start(fresh_settings=False)
    kvtest.wait_for(lambda: tray_icons(app), what="the tray icon")

    # Hidden by its close box, the panel comes back in front at a second start.
    app.probe.send(app.panel().hwnd, WM_CLOSE)
    kvtest.wait_for(lambda: not app.panel().visible, what="the panel hidden")
    second_start(app)
    kvtest.wait_for(lambda: panel_state(app) == (True, False, True), what="the hidden panel shown in front")
    only_the_first_copy(app)
    assert settings_file() == before, "the second start touched the settings file"

    # Minimised, it is restored.
    app.probe.run("post", app.panel().hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0)
    kvtest.wait_for(lambda: panel_state(app)[1], what="the panel minimised")
    second_start(app)
    kvtest.wait_for(lambda: panel_state(app) == (True, False, True), what="the minimised panel restored")
    only_the_first_copy(app)

    # Ended with "Avsluta", the program starts normally with what it wrote.
    app.quit()
    app.start(fresh_settings=False)
    assert app.display_bands()[1].text == "17", app.display_bands()
    only_the_first_copy(app)

    # A copy that crashed leaves its place free.
    app.proc.kill()
    app.proc.wait(timeout=15)
    kvtest.wait_for(lambda: not displays(app), what="the crashed copy's windows to go")
    app.start(fresh_settings=False)
    assert app.display_bands()[1].text == "17", app.display_bands()


kvtest.main(test)
