"""kvintra.exe gets the version-6 common controls that its manifest asks for, and its buttons answer as such."""
import re

# The side-by-side copy of Common-Controls 6 for this machine kind, as the system's loader names its folder.
SXS_COMCTL32 = re.compile(
    r"\\winsxs\\amd64_microsoft\.windows\.common-controls_6595b64144ccf1df_6\.[^\\]*\\comctl32\.dll$", re.IGNORECASE)


def test_the_manifest_brings_common_controls_6_and_the_buttons_answer_as_theirs(app):
    app.start()
    panel = app.panel()

    comctl = [m for m in app.probe.modules(panel.hwnd) if m.lower().endswith("comctl32.dll")]
    from_store = comctl and all(SXS_COMCTL32.search(m) for m in comctl)
    assert from_store, "no comctl32 from the side-by-side store: %r" % comctl

    # Only the version-6 button answers BCM_GETIDEALSIZE; the classic one does not know the message.
    buttons = [w for w in app.panel_children() if w.cls.upper() == "BUTTON"]
    assert {b.text for b in buttons} >= {"Blinka kvintra", "Byt skärm", "Avsluta"}, buttons
    for b in buttons:
        ideal = app.probe.ideal_size(b.hwnd)
        assert ideal and ideal.answer == 1 and ideal.width > 0 and ideal.height > 0, (b, ideal)
