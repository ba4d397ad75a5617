"""kvintra.exe from outside: typing into the control panel changes the display; bands, digits and the flash."""
import os
import time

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
    time.sleep(0.5)
    shot = kvtest.screenshot(os.path.join(args.out, "spine.png"))
    check_bands(shot, display)
    colours = number_band_colours(shot, display)
    assert BLACK in colours and WHITE in colours, colours

    # Three quick digits queue up: the band stays white for their three flashes.
    kvtest.click_at(number.left + number.width // 2, number.top + number.height // 2)
    kvtest.xdotool("key", "End", "BackSpace")
    time.sleep(0.8)
    kvtest.xdotool("type", "--delay", "0", "789")
    time.sleep(0.3)
    flash = kvtest.screenshot(os.path.join(args.out, "spine-flash.png"))
    y = display.top + 80
    assert flash.pixel(display.left + 3, y) == WHITE, flash.pixel(display.left + 3, y)
    kvtest.wait_for(lambda: band_text(app, 1) == "789", what="number 789 on the display")
    time.sleep(0.6)
    after = kvtest.screenshot(os.path.join(args.out, "spine-after.png"))
    assert after.pixel(display.left + 3, y) == BLACK
    # The picture for the read-me: the label typed back, the new number resting.
    kvtest.click_at(edit2.left + edit2.width - 5, edit2.top + edit2.height // 2)
    kvtest.xdotool("key", "End")
    kvtest.xdotool("type", "--delay", "30", "kvintra")
    kvtest.wait_for(lambda: band_text(app, 3) == "Aktuellt kvintra", what="label typed back")
    time.sleep(0.3)
    kvtest.screenshot(os.path.join(args.out, "readme-screenshot.png"))


kvtest.main(test)
