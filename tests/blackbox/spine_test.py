"""kvintra.exe from outside: typing into the control panel changes the display; bands, digits and the flash."""
import os
import subprocess

import kvtest

GREY_BAND = (45, 45, 45)
SPONSOR = (55, 55, 55)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def band_text(app, index):
    return app.display_bands()[index].text


def check_bands(shot, display):
    # Along a column near the left edge, away from any text: top band, number band, label band, sponsor line.
    x = display.left + 3
    found = kvtest.runs(shot.column(x, display.top, display.top + display.height))
    assert [c for c, _ in found] == [GREY_BAND, BLACK, GREY_BAND, SPONSOR], found
    heights = [n for _, n in found]
    # Scaled for the 1024 x 768 primary screen, placed on the 1280 x 1024 monitor less the margin.
    assert heights == [73, 1022 - 73 - 90 - 32, 90, 32], heights


def number_band_colours(shot, display):
    y0 = display.top + 73
    box = [shot.pixel(x, y) for x in range(display.left, display.left + display.width, 7)
           for y in range(y0, y0 + 827, 7)]
    return set(box)


def test(app, args):
    app.start()
    display = app.display()
    assert (display.left, display.top, display.width, display.height) == (1025, 1, 1278, 1022), display
    assert app.panel().left == 10

    by_text = {e.text: e for e in app.edits()}
    edit1, number, edit2 = by_text["Vallbrinke Rackethall"], by_text["0"], by_text["Aktuellt kvintra"]
    kvtest.click_at(edit1.left + edit1.width - 5, edit1.top + edit1.height // 2)
    kvtest.xdotool("key", "End")
    kvtest.xdotool("type", "--delay", "30", " Ost")
    kvtest.wait_for(lambda: band_text(app, 0) == "Vallbrinke Rackethall Ost", what="hall name on the display")
    kvtest.click_at(edit2.left + edit2.width - 5, edit2.top + edit2.height // 2)
    kvtest.xdotool("key", "End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace",
                   "BackSpace")
    kvtest.wait_for(lambda: band_text(app, 3) == "Aktuellt ", what="label on the display")

    # Resting: white digits on black.
    y = display.top + 80

    def resting(name):
        shot = kvtest.screenshot(os.path.join(args.out, name))
        return shot if shot.pixel(display.left + 3, y) == BLACK else None

    shot = kvtest.wait_for(lambda: resting("spine.png"), what="the number band resting")
    check_bands(shot, display)
    colours = number_band_colours(shot, display)
    assert BLACK in colours and WHITE in colours, colours

    # Three quick digits queue up: the band stays white for their three flashes.
    kvtest.click_at(number.left + number.width // 2, number.top + number.height // 2)
    kvtest.xdotool("key", "End", "BackSpace")
    # The field reads back empty only once its change has been handled, flash included.
    kvtest.wait_for(lambda: number_text(app, number) == "" and resting("spine-emptied.png"),
                    what="the emptied field handled and its flash over")
    kvtest.xdotool("type", "--delay", "0", "789")
    flash = kvtest.wait_for(lambda: flashing(args, display, y), timeout=5, step=0.02, what="the number flashing")
    assert flash.pixel(display.left + 3, y) == WHITE
    kvtest.wait_for(lambda: band_text(app, 1) == "789", what="number 789 on the display")
    kvtest.wait_for(lambda: resting("spine-after.png"), what="the flash over")
    # The picture for the read-me: the label typed back, the new number resting.
    kvtest.click_at(edit2.left + edit2.width - 5, edit2.top + edit2.height // 2)
    kvtest.xdotool("key", "End")
    kvtest.xdotool("type", "--delay", "30", "kvintra")
    kvtest.wait_for(lambda: band_text(app, 3) == "Aktuellt kvintra", what="label typed back")
    short = label_ink_right(shot, display)
    path = os.path.join(args.out, "readme-desktop.png")
    kvtest.wait_for(lambda: label_ink_right(kvtest.screenshot(path), display) > short,
                    what="the longer label on the screen")
    readme_picture(path, app.panel(), display, os.path.join(args.out, "readme-screenshot.png"))


def number_text(app, number):
    return [w.text for w in app.panel_children() if w.hwnd == number.hwnd][0]


def flashing(args, display, y):
    shot = kvtest.screenshot(os.path.join(args.out, "spine-flash.png"))
    return shot if shot.pixel(display.left + 3, y) == WHITE else None


def label_ink_right(shot, display):
    """The rightmost column of the label's text: the label band starts below the top and number bands."""
    middle = display.top + 73 + 827 + 45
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


kvtest.main(test)
