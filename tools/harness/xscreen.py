"""The X screen read and driven straight through Xlib, in a fraction of a millisecond a call: rectangles of its
pixels (a screenshot takes too long to catch the sponsor line between two steps, or the first moment of a
flash), and keys pressed through the XTEST extension at a moment known to the caller."""
import ctypes
import time

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XScreen:
    """The screen of $DISPLAY; close it at the end."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.tst = None
        self.display = self.x.XOpenDisplay(None)
        assert self.display, "cannot open the X display"
        self.root = self.x.XDefaultRootWindow(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def raw(self, left, top, width, height):
        """The rectangle's 32-bit pixels, row after row, and the length of a row in bytes."""
        image = self.x.XGetImage(self.display, self.root, left, top, width, height, ALL_PLANES, ZPIXMAP)
        assert image and image.contents.bits_per_pixel == 32, "unexpected X image"
        line = image.contents.bytes_per_line
        data = ctypes.string_at(image.contents.data, line * height)
        self.x.XDestroyImage(image)
        return data, line, width

    def pixel(self, x, y):
        """One pixel as (red, green, blue)."""
        data, _, _ = self.raw(x, y, 1, 1)
        return data[2], data[1], data[0]

    def is_white(self, x, y):
        return self.pixel(x, y) == (255, 255, 255)

    def _keycode(self, name):
        code = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))
        assert code, "no key for %s on this X server" % name
        return code

    def _keys(self, names, down):
        if self.tst is None:
            self.tst = ctypes.cdll.LoadLibrary("libXtst.so.6")
            self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        for name in names:
            self.tst.XTestFakeKeyEvent(self.display, self._keycode(name), down, 0)
        self.x.XSync(self.display, 0)

    def press(self, *names):
        """Presses the keys in order, by their X names ("Super_L", "Home"), and holds them; the moment
        (time.monotonic) at which the X server had taken them."""
        self._keys(names, True)
        return time.monotonic()

    def release(self, *names):
        self._keys(names, False)
