"""kvintra.exe from outside: typing into the control panel changes the display; bands, digits and the flash."""
import os
import subprocess

from harness.colours import display_colour
from harness.pictures import runs, screenshot
from harness.program import click, click_at, xdotool
from harness.waiting import wait_for

GREY_BAND = display_colour("kBandGrey")
SPONSOR = display_colour("kSponsorGrey")
RESTING, RESTING_INK = display_colour("kRestingNumberBack"), display_colour("kRestingNumberInk")
FLASHING = display_colour("kFlashingNumberBack")
# The bands as laid out for the 1280 x 1024 monitor that carries the display, less the margin: top, number, label,
# sponsor line.
TOP, LABEL, SPONSOR_LINE = 97, 119, 43
NUMBER = 1022 - TOP - LABEL - SPONSOR_LINE
# The read-me's picture, in the test's folder; scripts/screenshot.sh copies it to docs/screenshot.png.
README_PICTURE = "readme-screenshot.png"


def band_text(app, index):
    return app.display_bands()[index].text


def check_bands(shot, display):
    # Along a column near the left edge, away from any text: top band, number band, label band, sponsor line.
    x = display.left + 3
    found = runs(shot.column(x, display.top, display.top + display.height))
    assert [c for c, _ in found] == [GREY_BAND, RESTING, GREY_BAND, SPONSOR], found
    heights = [n for _, n in found]
    assert heights == [TOP, NUMBER, LABEL, SPONSOR_LINE], heights


def number_band_colours(shot, display):
    y0 = display.top + TOP
    box = [shot.pixel(x, y) for x in range(display.left, display.left + display.width, 7)
           for y in range(y0, y0 + NUMBER, 7)]
    return set(box)


def test_typing_reaches_the_display_with_its_bands_digits_and_flash(app, out):
    """Typing into the control panel changes the display; its bands, the resting digits, the flash of three
    quick digits; and at the end the read-me's picture (readme-screenshot.png)."""
    app.start()
    display = app.display()
    assert (display.left, display.top, display.width, display.height) == (1025, 1, 1278, 1022), display
    assert app.panel().left == 10

    by_text = {e.text: e for e in app.edits()}
    edit1, number, edit2 = by_text["Vallbrinke Rackethall"], by_text["0"], by_text["Aktuellt kvintra"]
    click_at(edit1.left + edit1.width - 5, edit1.top + edit1.height // 2)
    xdotool("key", "End")
    xdotool("type", "--delay", "30", " Ost")
    wait_for(lambda: band_text(app, 0) == "Vallbrinke Rackethall Ost", what="hall name on the display")
    click_at(edit2.left + edit2.width - 5, edit2.top + edit2.height // 2)
    xdotool("key", "End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
    wait_for(lambda: band_text(app, 3) == "Aktuellt ", what="label on the display")

    # Resting: light digits on the dark band.
    y = display.top + TOP + 7

    def resting(name):
        return app.number_at_rest(os.path.join(out, name))

    shot = wait_for(lambda: resting("spine.png"), what="the number band resting")
    check_bands(shot, display)
    colours = number_band_colours(shot, display)
    assert RESTING in colours and RESTING_INK in colours, colours

    # Three quick digits queue up: the band stays white for their three flashes.
    click(number)
    xdotool("key", "End", "BackSpace")
    # The field reads back empty only once its change has been handled, flash included.
    wait_for(lambda: app.control_text(number) == "" and resting("spine-emptied.png"),
             what="the emptied field handled and its flash over")
    xdotool("type", "--delay", "0", "789")
    flash = wait_for(lambda: flashing(out, display, y), timeout=5, step=0.02, what="the number flashing")
    assert flash.pixel(display.left + 3, y) == FLASHING
    wait_for(lambda: band_text(app, 1) == "789", what="number 789 on the display")
    wait_for(lambda: resting("spine-after.png"), what="the flash over")
    # The picture for the read-me: the label typed back, the new number resting.
    click_at(edit2.left + edit2.width - 5, edit2.top + edit2.height // 2)
    xdotool("key", "End")
    xdotool("type", "--delay", "30", "kvintra")
    wait_for(lambda: band_text(app, 3) == "Aktuellt kvintra", what="label typed back")
    short = label_ink_right(shot, display)
    path = os.path.join(out, "readme-desktop.png")
    wait_for(lambda: label_ink_right(screenshot(path), display) > short, what="the longer label on the screen")
    readme_picture(path, app.panel(), display, os.path.join(out, README_PICTURE))


def flashing(out, display, y):
    shot = screenshot(os.path.join(out, "spine-flash.png"))
    return shot if shot.pixel(display.left + 3, y) == FLASHING else None


def label_ink_right(shot, display):
    """The rightmost column of the label's text: the label band starts below the top and number bands."""
    middle = display.top + TOP + NUMBER + LABEL // 2
    right = 0
    for y in range(middle - 15, middle + 16, 5):
        for x in range(display.left, display.left + display.width):
            if shot.pixel(x, y) != GREY_BAND:
                right = max(right, x)
    return right


def readme_picture(desktop, panel, display, out):
    """What a hall sees: the display at two fifths, and beside it the control panel at its own size."""
    subprocess.run(["convert", desktop,
                    "(", "+clone", "-crop", "%dx%d+%d+%d" % (display.width, display.height, display.left, display.top),
                    "-resize", "40%", ")",
                    "(", "-clone", "0", "-crop", "%dx%d+%d+%d" % (panel.width, panel.height, panel.left, panel.top),
                    ")",
                    "-delete", "0", "-background", "#d8d8d8", "-gravity", "center", "-bordercolor", "#d8d8d8",
                    "-border", "12", "+append", "+repage", out], check=True, timeout=60)
