"""kvintra-kontroll.exe from outside: alone, with Windows key + Home held by another program, with a settings
file that no one may change, and while Kvintra runs. Its report window is read, its report file checked, and
nothing of it may stay behind."""
import contextlib
import os
import subprocess

import pytest

from harness import prefix, wine
from harness.program import WM_CLOSE, click_at, xdotool
from harness.waiting import holds_for, wait_for

REPORT_CAPTION = "Kvintra kontroll"
REPORT_CLASS = "RichEdit20A"
IN_PROGRESS = "Kontrollen p\xe5g\xe5r ..."
SAVED = "Rapporten \xe4r sparad i "
SETTINGS = "[Settings]\nedit1_Text=Hall Ett\nEdit2_Text=Bana 3\nRxSpinEdit1_Value=17\nspMonitor_Value=2\n"
END_TO_END = "det aktiva f\xf6nstret fick det inte, och inget f\xf6nster minimerades"
RUNNING = ("Kvintra k\xf6rs: avsluta det med \"Avsluta\" i menyn p\xe5 Kvintras ikon vid klockan och k\xf6r sedan "
           "kontrollen igen.")
HEADING = "Alla kontroller:"
# Over the warnings where errors come first.
GOOD_TO_KNOW = "Bra att k\xe4nna till:"
ADVICE = "\tG\xf6r s\xe5 h\xe4r: "
# The exit code of a run that checked nothing (Kvintra running); see the read-me.
NOT_CHECKED = 2
# Under Wine the check runs as administrator, and the suite's prefix has neither Tahoma nor Arial: warnings, so
# Kvintra can be used.
NOT_OK_UNDER_WINE = ["Administrat\xf6r:", "Typsnitt:"]
RESULT_UNDER_WINE = "Kvintra fungerar. 2 saker \xe4r bra att k\xe4nna till:"


class Report:
    """The report file's text in its parts: the result line, the checks listed under it, each with what to do
    where something can be done, and every check with its facts."""

    def __init__(self, text):
        assert text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), repr(text)
        self.lines = text[:-2].split("\r\n")
        self.result = self.lines[0]
        heading = self.lines.index(HEADING)
        listing = self.lines[1:heading]
        self.listed = [line for line in listing if "\t" in line and not line.startswith("\t")]
        self.advice = [line for line in listing if line.startswith(ADVICE)]
        assert all(line in self.listed or line in ("", GOOD_TO_KNOW) or line in self.advice
                   for line in listing), self.lines[:heading]
        self.checks = []  # (verdict, plain line, facts)
        for line in self.lines[heading + 1:]:
            if line.startswith("\t\t"):
                self.checks[-1][2].append(line[2:])
            else:
                verdict, plain = line.split("\t", 1)
                self.checks.append((verdict, plain, []))

    def check(self, subject):
        found = [c for c in self.checks if c[1].startswith(subject)]
        assert len(found) == 1, (subject, self.checks)
        return found[0]

    def expect_ok(self, subject, *facts):
        verdict, plain, found = self.check(subject)
        assert verdict == "OK", (verdict, plain)
        for words in facts:
            assert any(words in fact for fact in found), (words, found)
        return plain, found

    def not_ok(self):
        return ["%s\t%s" % (verdict, plain) for verdict, plain, _ in self.checks if verdict != "OK"]


class Check:
    """One run of the check: started, its finished window read (the report file too, where it names one), then
    closed as the operator closes it."""

    def __init__(self, app, path):
        self.app = app
        self.path = path
        self.patience = wine.patience(path, 30)
        self.proc = wine.start(path)
        self.report = None
        try:
            self.window = wait_for(self.finished_window, timeout=self.patience, what="the check's report")
            # As the probe reads a window's text: line ends and tabs as spaces, the first 1023 characters.
            self.shown = self.report_control().text
            self.visible_besides_report = [c for c in self.app.probe.children(self.window.hwnd)
                                           if c.visible and c.cls != REPORT_CLASS]
            self.report_path = self.saved_at()
            if self.report_path:
                with open(prefix.unix_path(self.report_path), "rb") as f:
                    text = f.read().decode("cp1252")
                print(text.replace("\r\n", "\n"))
                self.report = Report(text)
            self.close()
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()

    def windows(self):
        return [w for w in self.app.probe.windows() if w.text.startswith(REPORT_CAPTION)]

    def report_control(self):
        found = [c for c in self.app.probe.children(self.window.hwnd) if c.cls == REPORT_CLASS]
        return found[0] if found else None

    def saved_at(self):
        labels = [c.text for c in self.app.probe.children(self.window.hwnd) if c.text.startswith(SAVED)]
        # The path, then on the label's next line (a space here) what to do with the report.
        return labels[0][len(SAVED):].split("  ")[0] if labels else None

    def finished_window(self):
        """The window once its report shows: the label under it is written first."""
        for w in self.windows():
            if w.text == REPORT_CAPTION and w.visible:
                self.window = w
                control = self.report_control()
                if control and control.text.strip() and control.text != IN_PROGRESS:
                    return w
        return None

    def close(self):
        self.app.probe.post(self.window.hwnd, WM_CLOSE)
        self.exit_code = self.proc.wait(timeout=self.patience)


def left_nothing(app, check):
    """No process, window or file of the check stays."""
    assert check.proc.poll() is not None
    assert not check.windows(), check.windows()
    left = [n for n in os.listdir(prefix.windows_folder()) if n.lower().startswith("kvintra-kontroll")]
    assert not left, left


def a_healthy_report(check, home_held):
    assert check.report_path.lower().endswith("\\temp\\kvintra-kontroll.txt"), check.report_path
    report = check.report
    # The first line says that Kvintra works and counts the warnings, and the list under it names them.
    not_ok = report.not_ok()
    assert report.result == RESULT_UNDER_WINE, (report.result, not_ok)
    assert report.listed == not_ok, (report.listed, not_ok)
    assert [line.split("\t", 1)[1].split(" ", 1)[0] for line in not_ok] == NOT_OK_UNDER_WINE, not_ok
    assert all(line.startswith("VARNING\t") for line in not_ok), not_ok
    assert check.exit_code == 0, check.exit_code
    # The window opens with the same result line.
    assert check.shown.startswith(report.result), check.shown[:80]

    report.expect_ok("Sk\xe4rmar:", "Sk\xe4rm 1: 1024 \xd7 768 med \xf6vre v\xe4nstra h\xf6rnet i 0, 0",
                     "Sk\xe4rm 2: 1280 \xd7 1024 med \xf6vre v\xe4nstra h\xf6rnet i 1024, 0")
    report.expect_ok("Inst\xe4llningsfil:", "C:\\windows\\kvintra.ini (finns, kan \xf6ppnas f\xf6r skrivning)",
                     "\"Hall Ett\"", "numret 17")
    report.expect_ok("Storsk\xe4rmen:", "1278 \xd7 1022 med \xf6vre v\xe4nstra h\xf6rnet i 1025, 1")
    _, home = report.expect_ok("Windows+Home", END_TO_END)
    assert any(fact.startswith("Upptagen") for fact in home) == home_held, home
    _, end = report.expect_ok("Windows+End", END_TO_END)
    assert not any(fact.startswith("Upptagen") for fact in end), end
    # The test prefix has neither Tahoma nor Arial: the facts name the faces Wine gives instead.
    verdict, plain, fonts = report.check("Typsnitt:")
    assert "Tahoma och Arial saknas" in plain, plain
    assert all("saknas, Windows ger" in fact for fact in fonts), fonts


@pytest.fixture
def kontroll(builds):
    """The field check beside the kvintra.exe under test, of the same build."""
    return os.path.join(os.path.dirname(builds.program), "kvintra-kontroll.exe")


@pytest.fixture(autouse=True)
def settings(desktop):
    """A settings file as a hall's, removed after the test."""
    prefix.write_settings(SETTINGS)
    yield
    if os.path.isfile(prefix.settings_file()):
        os.remove(prefix.settings_file())


def test_alone(app, kontroll):
    before = prefix.settings_stamp()
    check = Check(app, kontroll)
    a_healthy_report(check, home_held=False)
    assert prefix.settings_stamp() == before, "the check changed kvintra.ini"
    left_nothing(app, check)


def test_with_windows_home_held(app, kontroll, holder):
    check = Check(app, kontroll)
    a_healthy_report(check, home_held=True)
    assert holder.presses() == 0, "the other program got %d presses" % holder.presses()
    left_nothing(app, check)


@contextlib.contextmanager
def immutable(path):
    """The file unchangeable for as long as the block runs, even for root (who ignores the read-only attribute
    and the file's mode), and changeable again after it, whatever happened in it."""
    subprocess.run(["chattr", "+i", path], check=True)
    try:
        yield
    finally:
        subprocess.run(["chattr", "-i", path], check=True)


def test_with_the_file_unchangeable(app, kontroll):
    with immutable(prefix.settings_file()):
        before = prefix.settings_stamp()
        check = Check(app, kontroll)
        assert prefix.settings_stamp() == before, "the check changed kvintra.ini"
    report = check.report
    verdict, plain, facts = report.check("Inst\xe4llningsfil:")
    assert verdict == "FEL", (verdict, plain)
    assert "kan l\xe4sa inst\xe4llningarna men inte spara dem" in plain, plain
    assert any(fact.startswith("Filen kunde inte \xf6ppnas f\xf6r skrivning") for fact in facts), facts
    # One thing to put right, listed first, and the warnings under a heading of their own.
    assert report.result == "1 sak m\xe5ste \xe5tg\xe4rdas:", report.result
    assert report.listed == ["FEL\t" + plain] + [line for line in report.not_ok() if line.startswith("VARNING\t")], \
        report.listed
    assert report.lines.index(GOOD_TO_KNOW) < report.lines.index(report.listed[1]), report.lines
    advice = ADVICE + "Be den som sk\xf6ter datorn om r\xe4tt att \xe4ndra filen C:\\windows\\kvintra.ini."
    assert advice in report.lines, report.lines
    assert check.exit_code == 1, check.exit_code
    assert check.shown.startswith(report.result), check.shown[:80]
    left_nothing(app, check)


def report_file_stamp(check):
    path = prefix.unix_path(check.report_path)
    with open(path, "rb") as f:
        return f.read(), os.stat(path).st_mtime_ns


def test_while_kvintra_runs(app, kontroll):
    # The report that the hall means to send, from a run before Kvintra was started.
    earlier = Check(app, kontroll)
    report_before = report_file_stamp(earlier)
    app.start(fresh_settings=False)
    # Hidden, as mostly at the desk: a check that asked the running copy for anything would show it.
    app.hide_panel()
    wait_for(lambda: not app.panel().visible, what="the control panel hidden")
    before = prefix.settings_stamp()
    check = Check(app, kontroll)
    # One line on the screen on how to end Kvintra, no verdict, no report file, and "nothing was checked".
    assert check.shown.strip() == RUNNING, check.shown
    assert check.report_path is None and check.report is None
    # Nothing to copy, and no label where the report's place would be.
    assert not check.visible_besides_report, check.visible_besides_report
    assert check.exit_code == NOT_CHECKED, check.exit_code
    assert report_file_stamp(earlier) == report_before, "the check wrote over the earlier report"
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
