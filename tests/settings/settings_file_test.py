"""kvintra.exe from outside: what the operator types survives "Avsluta" and a new start; an unwritable file is reported."""
import os
import shutil
import subprocess
import sys

from harness import prefix, testing
from harness.program import App, click, xdotool
from harness.waiting import wait_for

FIRST_RUN_AFTER_TYPING = (b"[Settings]\r\n"
                          b"FormVersion=0\r\n"
                          b"edit1_Text=Padelhallen Syd\r\n"
                          b"Edit2_Text=Aktuellt kvintra\r\n"
                          b"RxSpinEdit1_Value=42\r\n"
                          b"spMonitor_Value=2\r\n")


def remove_settings(path):
    if os.path.isdir(path):
        shutil.rmtree(path)
    elif os.path.exists(path):
        os.remove(path)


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


def typed_values_come_back(app):
    path = prefix.settings_file()
    app.start()
    by_text = {e.text: e for e in app.edits()}
    replace_text(app, by_text["Vallbrinke Rackethall"], " Padelhallen Syd ")
    wait_for(lambda: app.display_bands()[0].text == " Padelhallen Syd ", what="typed hall name on the display")
    replace_text(app, by_text["0"], "42")
    wait_for(lambda: app.display_bands()[1].text == "42", what="typed number on the display")
    assert not os.path.exists(path), "the file was written before the end"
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


def unwritable_file_is_reported(app):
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


def main():
    args = testing.parse_args()
    app = App(args.exe, args.probe)
    path = prefix.settings_file()
    # Tests share one Wine prefix: the file must not outlive this one, nor come from another.
    remove_settings(path)
    try:
        typed_values_come_back(app)
        unwritable_file_is_reported(app)
    except AssertionError as e:
        print("FAILED:", e)
        sys.exit(1)
    finally:
        app.quit()
        remove_settings(path)
    print("2 passed, 0 failed")


main()
