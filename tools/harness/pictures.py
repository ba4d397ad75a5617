"""Pictures of the desktop: screenshots through ImageMagick, their pixels, and what a menu shows in one."""
import subprocess


def save_screen(path):
    """The whole desktop of $DISPLAY as a picture file."""
    subprocess.run(["import", "-window", "root", path], check=True, timeout=30)


def screenshot(path):
    """The whole desktop, saved and read back."""
    save_screen(path)
    return Image(path)


class Image:
    """A picture's pixels, read through ImageMagick as binary PPM."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True, timeout=30).stdout
        parts = data.split(maxsplit=4)
        assert parts[0] == b"P6"
        self.width, self.height = int(parts[1]), int(parts[2])
        self.pixels = parts[4]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def column(self, x, y0, y1):
        return [self.pixel(x, y) for y in range(y0, y1)]


def runs(colours):
    """Consecutive runs of equal colours: [(colour, length), ...]."""
    result = []
    for c in colours:
        if result and result[-1][0] == c:
            result[-1][1] += 1
        else:
            result.append([c, 1])
    return [(c, n) for c, n in result]


def menu_lines(shot, menu):
    """An open menu's lines top to bottom, as (kind, top, bottom): "text" in black, "line" for a separator,
    "grey" for greyed text. Another process cannot read a Wine menu's items, so they are read from the screen;
    the font is drawn without smoothing: black text, grey for the rest."""
    left, right = menu.left + 3, menu.left + menu.width - 3
    kinds = []
    for y in range(menu.top + 1, menu.top + menu.height - 1):
        row = [max(shot.pixel(x, y)) for x in range(left, right)]
        dark = sum(1 for v in row if v < 100)
        grey = sum(1 for v in row if 100 <= v < 200)
        if dark:
            kinds.append((y, "text"))
        elif grey > 0.8 * len(row):
            kinds.append((y, "line"))
        elif grey:
            kinds.append((y, "grey"))
    lines = []
    for y, kind in kinds:
        # Accents and descenders leave a blank row or two inside one line of text.
        if lines and lines[-1][0] == kind and y - lines[-1][2] <= 3:
            lines[-1][2] = y
        else:
            lines.append([kind, y, y])
    return [tuple(line) for line in lines]
