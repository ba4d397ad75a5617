"""kvintra.exe started while it already runs: the new start brings the running control panel forward and ends,
leaving one display, one tray icon and the settings file as they were; once the first has ended, or crashed, a
start runs normally."""
from harness import prefix, wine
from harness.program import WM_CLOSE
from harness.waiting import wait_for

WM_SYSCOMMAND, SC_MINIMIZE = 0x0112, 0xF020
SETTINGS = "[Settings]\nedit1_Text=Hall Ett\nEdit2_Text=Bana 3\nRxSpinEdit1_Value=17\nspMonitor_Value=2\n"


def panel_state(app):
    """(visible, minimised, foreground) of the control panel."""
    panel = app.panel()
    state = app.probe.state(panel.hwnd)
    return panel.visible, state.iconic, state.foreground


def second_start(app):
    """Starts another copy; it must end by itself within seconds (beyond Wine's own start under qemu, which takes
    a minute or more on a busy machine), with exit code 0."""
    code = app.start_another(timeout=wine.patience(app.exe, 15))
    assert code == 0, "exit code %d" % code


def only_the_first_copy(app):
    assert len(app.displays()) == 1, app.displays()
    assert len(app.tray_icons()) == 1, app.tray_icons()
    assert app.display_bands()[1].text == "17", app.display_bands()
    assert not app.error_boxes(), app.error_boxes()


def test_a_second_start_brings_the_first_forward_and_ends(app):
    prefix.write_settings(SETTINGS)
    before = prefix.settings_stamp()
    app.start(fresh_settings=False)
    wait_for(app.tray_icons, what="the tray icon")

    # Hidden by its close box, the panel comes back in front at a second start.
    app.probe.send(app.panel().hwnd, WM_CLOSE)
    wait_for(lambda: not app.panel().visible, what="the panel hidden")
    second_start(app)
    wait_for(lambda: panel_state(app) == (True, False, True), what="the hidden panel shown in front")
    only_the_first_copy(app)
    assert prefix.settings_stamp() == before, "the second start touched the settings file"

    # Minimised, it is restored.
    app.probe.post(app.panel().hwnd, WM_SYSCOMMAND, SC_MINIMIZE)
    wait_for(lambda: panel_state(app)[1], what="the panel minimised")
    second_start(app)
    wait_for(lambda: panel_state(app) == (True, False, True), what="the minimised panel restored")
    only_the_first_copy(app)

    # Ended with "Avsluta", the program starts normally with what it wrote.
    app.quit()
    app.start(fresh_settings=False)
    assert app.display_bands()[1].text == "17", app.display_bands()
    only_the_first_copy(app)

    # A copy that crashed leaves its place free.
    app.proc.kill()
    app.proc.wait(timeout=15)
    wait_for(lambda: not app.displays(), what="the crashed copy's windows to go")
    app.start(fresh_settings=False)
    assert app.display_bands()[1].text == "17", app.display_bands()
