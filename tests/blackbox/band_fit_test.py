"""The display's texts on monitors of other sizes, from outside: a band's text is never cut off at the band's
edges and keeps its scaled size where it fits; Tab into the number field selects it, so typing replaces it."""
import os
import subprocess

import kvtest

BLACK = (0, 0, 0)
GREY_BAND = (45, 45, 45)
# The fonts as scaled for a 1920 x 1080 primary screen: the number 672 pt, the label 91 pt, as pixel heights.
NUMBER_FONT = ("Arial", -896)
LABEL_FONT = ("Tahoma", -121)
LONG_LABEL = "N\xe4sta match: \xc5sa Andersson och \xd6rjan Svensson mot Kim och Alex, bana 3"


class Box:
    def __init__(self, left, top, right, bottom):  # inclusive
        self.left, self.top, self.right, self.bottom = left, top, right, bottom
        self.width, self.height = right - left + 1, bottom - top + 1

    def __repr__(self):
        return "<ink %d..%d x %d..%d>" % (self.left, self.right, self.top, self.bottom)


def bands(app):
    """Top band, number band, sponsor line, label band: the display's children in their creation order."""
    return app.display_bands()


def band_ink(path, band, background):
    """The box, in screen pixels, of the band's pixels that differ from its background."""
    colour = "rgb(%d,%d,%d)" % background
    # A border of the background makes every corner background, which is what the bounding box trims.
    geometry = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (band.width, band.height, band.left,
                                                                           band.top),
                               "+repage", "-bordercolor", colour, "-border", "1", "-format", "%@", "info:"],
                              capture_output=True, check=True, timeout=60, text=True).stdout
    size, x, y = geometry.split("+")
    w, h = (int(v) for v in size.split("x"))
    assert w < band.width + 2 and h < band.height + 2, "no text on the band %r" % band
    left, top = band.left + int(x) - 1, band.top + int(y) - 1
    return Box(left, top, left + w - 1, top + h - 1)


def whole_text_ink(app, font, text):
    """The ink of the whole text in the band's scaled font, drawn apart by the probe as the program draws it."""
    left, top, right, bottom = (int(v) for v in app.probe.run("textink", font[0], font[1], text).split())
    return Box(left, top, right, bottom)


def check_whole(app, path, band, background, font, text):
    """The band's text lies inside the band and is all there: its ink has the shape of the whole text's ink,
    within the few per cent that hinting moves it at a smaller size. A text cut off at the band's edges touches
    them, and is narrower for its height unless only a sliver is missing."""
    ink = band_ink(path, band, background)
    assert band.left < ink.left and ink.right < band.left + band.width - 1, (ink, band)
    assert band.top < ink.top and ink.bottom < band.top + band.height - 1, (ink, band)
    whole = whole_text_ink(app, font, text)
    shape, expected = ink.width / ink.height, whole.width / whole.height
    assert abs(shape - expected) <= 0.06 * expected, (text, ink, whole)
    return ink, whole


def resting_shot(app, args, name):
    """A screenshot once the number band is back at rest (black), after the flash of the last change."""
    number = bands(app)[1]
    path = os.path.join(args.out, name)

    def rest():
        return kvtest.screenshot(path).pixel(number.left + 3, number.top + 3) == BLACK

    kvtest.wait_for(rest, what="the number band at rest")
    return path


def field_text(app, panel, field):
    """The field's text, or "" while the panel's thread sleeps through a flash and cannot answer."""
    return [w.text for w in app.probe.children(panel.hwnd) if w.hwnd == field.hwnd][0]


def number_beside_a_smaller_monitor(app, args):
    """188 at the 672 pt of a 1920 x 1080 primary needs about 1,490 pixels; the 1280 x 1024 monitor has 1,278."""
    with kvtest.OwnDesktop(["1920x1080", "1280x1024"]):
        kvtest.write_settings("[Settings]\nRxSpinEdit1_Value=188\n")
        app.start(fresh_settings=False, display_at=(1921, 1))
        path = resting_shot(app, args, "band-fit-188.png")
        assert [b.height for b in bands(app)] == [103, 1022 - 103 - 126 - 45, 45, 126], bands(app)
        check_whole(app, path, bands(app)[1], BLACK, NUMBER_FONT, "188")
        app.quit()
        os.remove(kvtest.App.settings_path())


def two_full_hd_monitors(app, args):
    with kvtest.OwnDesktop(["1920x1080", "1920x1080"]):
        kvtest.write_settings("[Settings]\nRxSpinEdit1_Value=2024\nEdit2_Text=%s\n" % LONG_LABEL)
        app.start(fresh_settings=False, display_at=(1921, 1))
        path = resting_shot(app, args, "band-fit-2024.png")
        assert [b.height for b in bands(app)] == [103, 1078 - 103 - 126 - 45, 45, 126], bands(app)
        check_whole(app, path, bands(app)[1], BLACK, NUMBER_FONT, "2024")
        check_whole(app, path, bands(app)[3], GREY_BAND, LABEL_FONT, LONG_LABEL)
        tab_selects_the_number(app)
        # 123 fits: it keeps the height that the scaling gives it.
        ink, whole = check_whole(app, resting_shot(app, args, "band-fit-123.png"), bands(app)[1], BLACK,
                                 NUMBER_FONT, "123")
        assert abs(ink.height - whole.height) <= 1, (ink, whole)
        app.quit()
        os.remove(kvtest.App.settings_path())


def tab_selects_the_number(app):
    """Tab from the label into the number field holding 89, then 5: the number is 5. Then Shift+Tab back into
    it from the blink button, and 123."""
    panel = app.panel()
    edits = {e.text: e for e in app.edits()}
    number, label = edits["2024"], edits[LONG_LABEL]
    app.probe.run("settext", number.hwnd, "89")
    kvtest.wait_for(lambda: bands(app)[1].text == "89", what="89 on the display")
    kvtest.click_at(label.left + label.width - 5, label.top + label.height // 2)
    kvtest.xdotool("key", "Tab")
    kvtest.xdotool("type", "5")
    kvtest.wait_for(lambda: field_text(app, panel, number) == "5" and bands(app)[1].text == "5",
                    what="5 in the field and on the display")
    kvtest.xdotool("key", "Tab", "shift+Tab")
    kvtest.xdotool("type", "--delay", "30", "123")
    kvtest.wait_for(lambda: field_text(app, panel, number) == "123" and bands(app)[1].text == "123",
                    what="123 in the field and on the display")


def test(app, args):
    number_beside_a_smaller_monitor(app, args)
    two_full_hd_monitors(app, args)


kvtest.main(test)
