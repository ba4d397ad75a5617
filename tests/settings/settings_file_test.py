"""kvintra.exe from outside: what the operator types is kept a moment after each change and survives "Avsluta",
a kill and a new start; a full disk or an unwritable file is reported at "Avsluta" and leaves the last good
file; a start right after "Avsluta" runs."""
import os
import shutil
import subprocess
import time

import pytest

from harness import fulldisk, prefix, wine
from harness.program import click, xdotool
from harness.waiting import wait_for

FIRST_RUN_AFTER_TYPING = (b"[Settings]\r\n"
                          b"FormVersion=0\r\n"
                          b"edit1_Text=Padelhallen Syd\r\n"
                          b"Edit2_Text=Aktuellt kvintra\r\n"
                          b"RxSpinEdit1_Value=42\r\n"
                          b"spMonitor_Value=2\r\n")
PRESSES = 20


def remove_settings(path):
    if os.path.isdir(path):
        shutil.rmtree(path)
    elif os.path.exists(path):
        os.remove(path)


@pytest.fixture(autouse=True)
def no_settings_file(desktop):
    """Tests share their desktop's Wine prefix: the file must not come from another test, nor outlive this one."""
    remove_settings(prefix.settings_file())
    yield
    remove_settings(prefix.settings_file())


def settings_bytes():
    """The settings file's bytes, or None where there is none."""
    try:
        with open(prefix.settings_file(), "rb") as f:
            return f.read()
    except OSError:
        return None


def saved(expected, app):
    """Waits for the file to hold the bytes: the program saves a moment after the changes pause."""
    wait_for(lambda: settings_bytes() == expected, timeout=wine.patience(app.exe, 10),
             what="the changes in the settings file")


def replace_text(app, edit, text):
    """Clicks into an edit, selects its text with the keyboard and types over it."""
    click(edit)
    xdotool("key", "End", "shift+Home")
    xdotool("type", "--delay", "30", text)


def quit_by_button(app):
    click(app.button("Avsluta"))


def wait_for_end(app):
    try:
        app.proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end")
    app.proc = None


def kill(app):
    app.proc.kill()
    app.proc.wait(timeout=30)
    app.proc = None
    wait_for(lambda: not app.displays(), timeout=60, what="the killed program's windows to go")


def test_typed_values_are_kept_and_come_back(app):
    path = prefix.settings_file()
    app.start()
    by_text = {e.text: e for e in app.edits()}
    replace_text(app, by_text["Vallbrinke Rackethall"], " Padelhallen Syd ")
    wait_for(lambda: app.display_bands()[0].text == " Padelhallen Syd ", what="typed hall name on the display")
    replace_text(app, by_text["0"], "42")
    wait_for(lambda: app.display_bands()[1].text == "42", what="typed number on the display")
    saved(FIRST_RUN_AFTER_TYPING, app)
    quit_by_button(app)
    wait_for_end(app)
    with open(path, "rb") as f:
        written = f.read()
    assert written == FIRST_RUN_AFTER_TYPING, written

    app.start(fresh_settings=False)
    bands = app.display_bands()
    assert (bands[0].text, bands[1].text, bands[3].text) == ("Padelhallen Syd", "42", "Aktuellt kvintra"), bands
    texts = sorted(e.text for e in app.edits())
    # The hidden monitor field is an edit too.
    assert texts == sorted(["Padelhallen Syd", "42", "Aktuellt kvintra", "2"]), texts
    quit_by_button(app)
    wait_for_end(app)


def test_a_burst_is_one_write_and_a_kill_loses_nothing(app):
    """Presses queue behind each other's flashes; the file is written once they pause, with the last number,
    and nothing in between. Typed texts are kept the same way, and a program killed afterwards has lost none."""
    app.start()
    xdotool("key", "--delay", "20", *["super+Home"] * PRESSES)
    seen = [settings_bytes()]
    last = FIRST_RUN_AFTER_TYPING.replace(b"42", str(PRESSES).encode())
    last = last.replace(b"Padelhallen Syd", b"Vallbrinke Rackethall")

    def written():
        if settings_bytes() != seen[-1]:
            seen.append(settings_bytes())
        return seen[-1] == last

    wait_for(written, timeout=wine.patience(app.exe, PRESSES + 10), step=0.05, what="the burst's last number saved")
    assert seen == [None, last], seen

    by_text = {e.text: e for e in app.edits()}
    replace_text(app, by_text["Vallbrinke Rackethall"], "Padel Syd")
    replace_text(app, by_text["Aktuellt kvintra"], "Bana 3")
    saved(last.replace(b"Vallbrinke Rackethall", b"Padel Syd").replace(b"Aktuellt kvintra", b"Bana 3"), app)
    kill(app)

    app.start(fresh_settings=False)
    bands = app.display_bands()
    assert (bands[0].text, bands[1].text, bands[3].text) == ("Padel Syd", str(PRESSES), "Bana 3"), bands
    app.quit()


@pytest.mark.skipif(not fulldisk.can_fill(), reason="a full disk needs root")
def test_a_full_disk_is_reported_at_avsluta_and_leaves_the_last_good_file(app):
    prefix.write_settings("[Settings]\nFormVersion=0\nedit1_Text=Hall Ett\nEdit2_Text=Bana 1\nRxSpinEdit1_Value=3\n"
                          "spMonitor_Value=2\n")
    app.start(fresh_settings=False)
    edits = {e.text: e for e in app.edits()}
    replace_text(app, edits["Bana 1"], "Bana 3")
    good = settings_bytes().replace(b"Bana 1", b"Bana 3")
    saved(good, app)
    with fulldisk.full(prefix.windows_folder(), ["kvintra.ini"]):
        replace_text(app, edits["3"], "4" * 9)
        wait_for(lambda: app.display_bands()[1].text == "4" * 9, what="the new number on the display")
        time.sleep(2)
        assert not app.error_boxes(), "a failed save showed a box before \"Avsluta\""
        quit_by_button(app)
        box = wait_for(app.error_boxes, timeout=30, what="the error box")[0]
        texts = [c.text for c in app.probe.children(box.hwnd)]
        assert "Unable to write to kvintra.ini." in texts, texts
        assert settings_bytes() == good, settings_bytes()
        assert not os.path.exists(prefix.settings_file() + ".tmp"), "the attempt left its file"
        app.probe.click([c for c in app.probe.children(box.hwnd) if c.text == "OK"][0].hwnd)
        wait_for_end(app)
    assert settings_bytes() == good, settings_bytes()


def manage_windows(managed):
    """Whether Wine's windows are left to a window manager, for the programs started from now on; there is none
    here, and Wine then waits two seconds at every hide, also at the panel's hide at "Avsluta"."""
    wine.run("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "Y" if managed else "N", "/f")


@pytest.fixture
def slow_end():
    """A slow end, as on a busy PC: a program started now still runs its loop for two seconds after "Avsluta"."""
    manage_windows(True)
    yield
    manage_windows(False)


def test_a_start_right_after_avsluta_runs(app, slow_end):
    app.start(fresh_settings=False)
    ending = app.proc
    quit_by_button(app)
    time.sleep(0.5)
    app.launch()
    ending.wait(timeout=30)
    app.wait_started()
    assert app.proc.poll() is None, "the new start ended"
    assert len(app.displays()) == 1, app.displays()
    app.quit()


def test_an_unwritable_file_is_reported_at_avsluta(app):
    path = prefix.settings_file()
    remove_settings(path)
    # Running as root ignores file modes; a directory in the file's place refuses every write.
    os.mkdir(path)
    app.start(fresh_settings=False)
    quit_by_button(app)
    box = wait_for(app.error_boxes, timeout=30, what="the error box")[0]
    texts = [c.text for c in app.probe.children(box.hwnd)]
    assert "Unable to write to kvintra.ini." in texts, texts
    ok = [c for c in app.probe.children(box.hwnd) if c.cls.upper() == "BUTTON"]
    assert [c.text for c in ok] == ["OK"], ok
    app.probe.click(ok[0].hwnd)
    wait_for_end(app)
    assert os.path.isdir(path) and not os.listdir(path), "something was written"
