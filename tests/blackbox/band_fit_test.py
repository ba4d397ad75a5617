"""The display's texts on monitors of other sizes, from outside: the display is laid out for the monitor it stands
on, whatever the operator's screen; a band's text is never cut off at the band's edges and keeps its scaled size
where it fits; Tab into the number field selects it, so typing replaces it."""
import os
import subprocess

import pytest

from harness import prefix
from harness.colours import display_colour
from harness.probe import Box
from harness.program import click_at, xdotool
from harness.waiting import wait_for

RESTING = display_colour("kRestingNumberBack")
GREY_BAND = display_colour("kBandGrey")
# The fonts as scaled for a 1920 x 1080 monitor: the number 672 pt, the label 91 pt, as pixel heights.
NUMBER_FONT = ("Arial", -896)
LABEL_FONT = ("Tahoma", -121)
LONG_LABEL = "N\xe4sta match: \xc5sa Andersson och \xd6rjan Svensson mot Kim och Alex, bana 3"


def band_ink(path, band, background):
    """The box, in screen pixels, of the band's pixels that differ from its background."""
    colour = "rgb(%d,%d,%d)" % background
    # A border of the background makes every corner background, which is what the bounding box trims.
    crop = "%dx%d+%d+%d" % (band.width, band.height, band.left, band.top)
    geometry = subprocess.run(["convert", path, "-crop", crop, "+repage", "-bordercolor", colour, "-border", "1",
                               "-format", "%@", "info:"], capture_output=True, check=True, timeout=60, text=True).stdout
    size, x, y = geometry.split("+")
    w, h = (int(v) for v in size.split("x"))
    assert w < band.width + 2 and h < band.height + 2, "no text on the band %r" % band
    left, top = band.left + int(x) - 1, band.top + int(y) - 1
    return Box(left, top, left + w - 1, top + h - 1)


def check_whole(app, path, band, background, font, text):
    """The band's text lies inside the band and is all there: its ink has the shape of the whole text's ink,
    within the few per cent that hinting moves it at a smaller size. A text cut off at the band's edges touches
    them, and is narrower for its height unless only a sliver is missing."""
    ink = band_ink(path, band, background)
    assert band.left < ink.left and ink.right < band.left + band.width - 1, (ink, band)
    assert band.top < ink.top and ink.bottom < band.top + band.height - 1, (ink, band)
    # The whole text in the band's scaled font, drawn apart as the program draws it.
    whole = app.probe.text_ink(*font, text)
    shape, expected = ink.width / ink.height, whole.width / whole.height
    assert abs(shape - expected) <= 0.06 * expected, (text, ink, whole)
    return ink, whole


def resting_shot(app, out, name):
    """A screenshot once the number band is back at rest, after the flash of the last change."""
    path = os.path.join(out, name)
    wait_for(lambda: app.number_at_rest(path), what="the number band at rest")
    return path


class Tv:
    """The operator's screen (primary) and the players' TV beside it, which gets the display; a number, and the
    TV's own layout by the scaling rule: the band heights (top, number, sponsor line, label) and the number's
    font height."""

    def __init__(self, primary, tv, number, bands, number_font):
        self.primary, self.tv, self.number = primary, tv, number
        self.bands, self.number_font = bands, number_font


TVS = {
    "hd-tv-beside-full-hd": Tv("1920x1080", "1366x768", "38", [73, 571, 32, 90], -637),
    "hd-tv-beside-a-4k-laptop": Tv("3840x2160", "1366x768", "0", [73, 571, 32, 90], -637),
    "4k-tv-beside-an-hd-screen": Tv("1366x768", "3840x2160", "69", [205, 1611, 90, 252], -1792),
    "1280-monitor-beside-full-hd": Tv("1920x1080", "1280x1024", "188", [97, 763, 43, 119], -597),
}


@pytest.mark.parametrize("name", list(TVS))
def test_laid_out_for_the_tv(app, monitors, out, name):
    """The bands have the TV's heights, and the number's ink lies wholly inside its band at the TV's own size."""
    tv = TVS[name]
    monitors(tv.primary, tv.tv)
    prefix.write_settings("[Settings]\nRxSpinEdit1_Value=%s\n" % tv.number)
    app.start(fresh_settings=False, display_at=(int(tv.primary.split("x")[0]) + 1, 1))
    path = resting_shot(app, out, "band-fit-%s.png" % name)
    bands = app.display_bands()
    assert [b.height for b in bands] == tv.bands, (name, bands)
    ink, whole = check_whole(app, path, bands[1], RESTING, ("Arial", tv.number_font), tv.number)
    assert abs(ink.height - whole.height) <= 1, (name, ink, whole)
    app.quit()
    os.remove(prefix.settings_file())


def test_two_full_hd_monitors_the_long_texts_fit_and_tab_selects_the_number(app, monitors, out):
    monitors("1920x1080", "1920x1080")
    prefix.write_settings("[Settings]\nRxSpinEdit1_Value=2024\nEdit2_Text=%s\n" % LONG_LABEL)
    app.start(fresh_settings=False, display_at=(1921, 1))
    path = resting_shot(app, out, "band-fit-2024.png")
    bands = app.display_bands()
    assert [b.height for b in bands] == [103, 1078 - 103 - 126 - 45, 45, 126], bands
    check_whole(app, path, bands[1], RESTING, NUMBER_FONT, "2024")
    check_whole(app, path, bands[3], GREY_BAND, LABEL_FONT, LONG_LABEL)
    tab_selects_the_number(app)
    # 123 fits: it keeps the height that the scaling gives it.
    ink, whole = check_whole(app, resting_shot(app, out, "band-fit-123.png"), app.display_bands()[1], RESTING,
                             NUMBER_FONT, "123")
    assert abs(ink.height - whole.height) <= 1, (ink, whole)
    app.quit()
    os.remove(prefix.settings_file())


def tab_selects_the_number(app):
    """Tab from the label into the number field holding 89, then 5: the number is 5. Then Shift+Tab back into
    it from the blink button, and 123."""
    edits = {e.text: e for e in app.edits()}
    number, label = edits["2024"], edits[LONG_LABEL]
    app.probe.set_text(number.hwnd, "89")
    wait_for(lambda: app.display_bands()[1].text == "89", what="89 on the display")
    click_at(label.left + label.width - 5, label.top + label.height // 2)
    xdotool("key", "Tab")
    xdotool("type", "5")
    wait_for(lambda: app.control_text(number) == "5" and app.display_bands()[1].text == "5",
             what="5 in the field and on the display")
    xdotool("key", "Tab", "shift+Tab")
    xdotool("type", "--delay", "30", "123")
    wait_for(lambda: app.control_text(number) == "123" and app.display_bands()[1].text == "123",
             what="123 in the field and on the display")
