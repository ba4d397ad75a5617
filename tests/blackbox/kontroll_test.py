"""kvintra-kontroll.exe from outside: alone, with Windows key + Home held by another program, and while
Kvintra runs. Its report window is read, its report file checked, and nothing of it may stay behind."""
import os

from harness import prefix, testing, wine
from harness.pictures import screenshot
from harness.program import WM_CLOSE, Holder, click_at, xdotool
from harness.waiting import holds_for, wait_for

REPORT_CAPTION = "Kvintra kontroll"
SAVED = "Rapporten \xe4r sparad i "
SETTINGS = "[Settings]\nedit1_Text=Hall Ett\nEdit2_Text=Bana 3\nRxSpinEdit1_Value=17\nspMonitor_Value=2\n"
END_TO_END = "inte till det aktiva f\xf6nstret, och inget f\xf6nster minimerades"


class Check:
    """One run of the check: started, its finished report read from its window and its file, then closed as
    the operator closes it."""

    def __init__(self, app, path):
        self.app = app
        self.path = path
        self.patience = wine.patience(path, 30)
        self.proc = wine.start(path)
        try:
            self.window = wait_for(self.finished_window, timeout=self.patience, what="the check's report")
            self.report_path = self.saved_at()
            with open(prefix.unix_path(self.report_path), "rb") as f:
                self.text = f.read().decode("cp1252")
            print(self.text.replace("\r\n", "\n"))
            self.close()
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()

    def windows(self):
        return [w for w in self.app.probe.windows() if w.text.startswith(REPORT_CAPTION)]

    def saved_at(self):
        labels = [c.text for c in self.app.probe.children(self.window.hwnd) if c.text.startswith(SAVED)]
        # The path, then on the label's next line (a space here) what to do with the report.
        return labels[0][len(SAVED):].split("  ")[0] if labels else None

    def finished_window(self):
        for w in self.windows():
            if w.text == REPORT_CAPTION and w.visible:
                self.window = w
                if self.saved_at():
                    return w
        return None

    def close(self):
        self.app.probe.post(self.window.hwnd, WM_CLOSE)
        self.exit_code = self.proc.wait(timeout=self.patience)

    def lines(self):
        assert self.text.endswith("\r\n") and "\n" not in self.text.replace("\r\n", ""), repr(self.text)
        return self.text[:-2].split("\r\n")

    def line(self, subject):
        found = [l for l in self.lines() if l.split(None, 1)[1].startswith(subject)]
        assert len(found) == 1, (subject, self.lines())
        return found[0]

    def expect_ok(self, subject, *says):
        line = self.line(subject)
        assert line.split()[0] == "OK", line
        for words in says:
            assert words in line, (words, line)
        return line


def left_nothing(app, check):
    """No process, window or file of the check stays, and the report lies in the temporary folder."""
    assert check.proc.poll() is not None
    assert not check.windows(), check.windows()
    left = [n for n in os.listdir(prefix.windows_folder()) if n.lower().startswith("kvintra-kontroll")]
    assert not left, left
    assert check.report_path.lower().endswith("\\temp\\kvintra-kontroll.txt"), check.report_path


def a_healthy_report(check, home_held):
    verdicts = [l.split()[0] for l in check.lines()]
    assert "FEL" not in verdicts and set(verdicts) <= {"OK", "VARNING"}, check.lines()
    assert check.exit_code == 0, check.exit_code
    check.expect_ok("Sk\xe4rmar:", "Sk\xe4rmar: 2;", "1024x768 at 0,0", "1280x1024 at 1024,0")
    check.expect_ok("Inst\xe4llningsfil:", "C:\\windows\\kvintra.ini finns", "\"Hall Ett\"", "numret 17")
    check.expect_ok("Storsk\xe4rmen:", "1278x1022 at 1025,1")
    home = check.expect_ok("Windows+Home:", END_TO_END)
    assert ("upptagen" in home) == home_held, home
    end = check.expect_ok("Windows+End:", END_TO_END)
    assert "upptagen" not in end, end
    # The test prefix has neither Tahoma nor Arial: the line names the faces Wine gives instead.
    fonts = check.line("Typsnitt:")
    assert "Tahoma saknas" in fonts and "Arial saknas" in fonts, fonts


def alone(app, args):
    prefix.write_settings(SETTINGS)
    before = prefix.settings_stamp()
    check = Check(app, args.kontroll)
    a_healthy_report(check, home_held=False)
    assert prefix.settings_stamp() == before, "the check changed kvintra.ini"
    left_nothing(app, check)


def with_windows_home_held(app, args):
    prefix.write_settings(SETTINGS)
    holder = Holder(args.holder, args.out)
    try:
        check = Check(app, args.kontroll)
        a_healthy_report(check, home_held=True)
        assert holder.presses() == 0, "the other program got %d presses" % holder.presses()
        left_nothing(app, check)
    finally:
        holder.close()


def while_kvintra_runs(app, args):
    prefix.write_settings(SETTINGS)
    app.start(fresh_settings=False)
    # Hidden, as mostly at the desk: a check that asked the running copy for anything would show it.
    app.hide_panel()
    wait_for(lambda: not app.panel().visible, what="the control panel hidden")
    before = prefix.settings_stamp()
    check = Check(app, args.kontroll)
    assert len(check.lines()) == 1 and check.lines()[0].split()[0] == "FEL", check.lines()
    assert "Kvintra k\xf6rs" in check.lines()[0], check.lines()
    assert check.exit_code == 1, check.exit_code
    left_nothing(app, check)
    holds_for(lambda: not app.panel().visible, 0.5, what="the running copy left alone")
    assert prefix.settings_stamp() == before, "the check changed kvintra.ini"
    assert app.display_bands()[1].text == "17", app.display_bands()
    # The running copy still has its keys: a press with one of its windows in front raises the number.
    display = app.display()
    click_at(display.left + 20, display.top + display.height // 2)
    xdotool("key", "super+Home")
    wait_for(lambda: app.display_bands()[1].text == "18", what="18 after Windows key + Home")
    app.quit()


CASES = {"alone": alone, "holder": with_windows_home_held, "running": while_kvintra_runs}


def test(app, args):
    try:
        for name in args.cases.split(","):
            CASES[name](app, args)
    except AssertionError:
        screenshot(os.path.join(args.out, "kontroll-failed.png"))
        raise


# The key holder is needed only by the case that runs it.
testing.main(test, options=("kontroll", ("holder", None), ("cases", ",".join(CASES))))
