"""kvprobe.exe (tools/winprobe), the reader of other programs' windows: its lines parsed once, here, into named
fields."""
import dataclasses

from . import wine


@dataclasses.dataclass(frozen=True)
class Window:
    """A window as the probe prints it, one tab-separated line, fields in this order; screen coordinates."""
    hwnd: int
    cls: str
    text: str
    left: int
    top: int
    width: int
    height: int
    visible: bool
    client_left: int
    client_top: int
    client_width: int
    client_height: int

    @property
    def middle(self):
        return self.left + self.width // 2, self.top + self.height // 2

    def __repr__(self):
        return "<%s %r %d,%d %dx%d %s>" % (self.cls, self.text, self.left, self.top, self.width, self.height,
                                           "visible" if self.visible else "hidden")


@dataclasses.dataclass(frozen=True)
class State:
    iconic: bool
    foreground: bool


@dataclasses.dataclass(frozen=True)
class Resources:
    """What the process owns; where Windows' own count answers 0 (as Wine's does) the probe counts another way."""
    gdi_objects: int
    user_objects: int
    handles: int
    threads: int
    private_bytes: int
    peak_private_bytes: int
    working_set: int
    peak_working_set: int


@dataclasses.dataclass(frozen=True)
class IdealSize:
    """A button's answer to BCM_GETIDEALSIZE: only the version-6 button answers 1."""
    answer: int
    width: int
    height: int


@dataclasses.dataclass(frozen=True)
class Box:
    """A box of pixels, its edges inclusive: the ink of a text."""
    left: int
    top: int
    right: int
    bottom: int

    @property
    def width(self):
        return self.right - self.left + 1

    @property
    def height(self):
        return self.bottom - self.top + 1


@dataclasses.dataclass(frozen=True)
class Size:
    width: int
    height: int


def _value(kind, text):
    return text == "1" if kind is bool else kind(text)


def parse(output, row):
    """The lines of the probe's output as rows of the given kind; a line with other than its fields is not one."""
    fields = dataclasses.fields(row)
    rows = []
    for line in output.splitlines():
        values = line.split("\t")
        if len(values) == len(fields):
            rows.append(row(**{f.name: _value(f.type, v) for f, v in zip(fields, values)}))
    return rows


class Probe:
    def __init__(self, path):
        self.path = path

    def run(self, *args):
        """The probe's output: through a file, not a pipe, which a Wine service started by the call would hold."""
        return wine.output(self.path, *args)

    def start(self, *args):
        """The probe running beside the caller, for a call that waits (such as settext during a flash)."""
        return wine.start(self.path, *args)

    def _one(self, row, *args):
        rows = parse(self.run(*args), row)
        return rows[0] if rows else None

    def windows(self):
        """The top-level windows, front to back."""
        return parse(self.run("windows"), Window)

    def window(self, hwnd):
        """The top-level window with this handle, or None."""
        return next((w for w in self.windows() if w.hwnd == hwnd), None)

    def children(self, hwnd):
        return parse(self.run("children", hwnd), Window)

    def child(self, parent, hwnd):
        """The child window with this handle, or None: also while its program cannot answer for its text."""
        return next((w for w in self.children(parent) if w.hwnd == hwnd), None)

    def click(self, hwnd):
        self.run("click", hwnd)

    def send(self, hwnd, msg, wparam=0, lparam=0):
        return int(self.run("send", hwnd, msg, wparam, lparam))

    def post(self, hwnd, msg, wparam=0, lparam=0):
        self.run("post", hwnd, msg, wparam, lparam)

    def set_text(self, hwnd, text):
        """WM_SETTEXT; returns once the window has handled it."""
        self.run("settext", hwnd, text)

    def state(self, hwnd):
        return self._one(State, "state", hwnd)

    def resources(self, hwnd):
        return self._one(Resources, "resources", hwnd)

    def ideal_size(self, hwnd):
        return self._one(IdealSize, "idealsize", hwnd)

    def text_ink(self, face, height, text):
        """The ink of a text drawn apart as the program draws a band's text, in a bold font made by face and
        pixel height (the program's own font cannot be used from here), from the text's corner; None if none."""
        return self._one(Box, "textink", face, height, text)

    def text_size(self, hwnd, face, height, weight):
        """The room the window's text needs in a font made by face, pixel height and weight: a button's on one
        line, another window's line by line."""
        return self._one(Size, "textsize", hwnd, face, height, weight)

    def modules(self, hwnd):
        """The full path of every module loaded in the window's process."""
        return self.run("modules", hwnd).splitlines()
