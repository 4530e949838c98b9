"""The X desktop the figures are taken on, with launches timed by its screen."""
import ctypes
import ctypes.util
import sys
import time

from tools.desktops.desktop_session import stop
from tools.desktops.x_session import CheckFailed, XSession, wait_for

from figures.measurement import quiet_environment

NAVY = 0x000080
LAUNCHES = 5
SCREEN_POLL = 0.001  # seconds: a launch is timed by the screen, to the millisecond


class Desktop(XSession):
    """The end-to-end tests' desktop, its programs in the quiet environment,
    with a way to read pixels off its screen quick enough to time a launch by:
    Xlib in this process, not a screenshot program started for each look."""

    def __init__(self, home):
        super().__init__(base_env=quiet_environment(home))
        self.xlib = None
        self.display = None

    def __enter__(self):
        super().__enter__()
        try:
            self._open_xlib()
        except BaseException:
            super().__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, error, trace):
        if self.display:
            self.xlib.XCloseDisplay(self.display)
        return super().__exit__(kind, error, trace)

    def _open_xlib(self):
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XGetImage.restype = ctypes.c_void_p
        xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        xlib.XGetPixel.restype = ctypes.c_ulong
        xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.xlib = xlib
        self.display = xlib.XOpenDisplay(self.env["DISPLAY"].encode())
        if not self.display:
            raise CheckFailed(f"Xlib could not open the display {self.env['DISPLAY']}")
        self.root = xlib.XDefaultRootWindow(self.display)

    def pixels(self, x, y, width, height):
        """The pixels 0xRRGGBB of a rectangle of the screen, row by row."""
        z_pixmap = 2
        image = self.xlib.XGetImage(self.display, self.root, x, y, width, height, 0xFFFFFFFF,
                                    z_pixmap)
        found = [self.xlib.XGetPixel(image, i, j) & 0xFFFFFF
                 for j in range(height) for i in range(width)]
        self.xlib.XDestroyImage(image)
        return found

    def navy_shown(self):
        """Whether a navy window stands in the middle of the screen: both the
        game's title field and the bare window are navy there, between the
        game's texts."""
        return self.pixels(512, 100, 1, 600).count(NAVY) > 150


def launch(desktop, command):
    """Starts a program and returns it with the seconds to its navy window."""
    started = time.monotonic()
    process = desktop.spawn(command)
    wait_for(desktop.navy_shown, f"the window of {command[0]}", interval=SCREEN_POLL)
    return process, time.monotonic() - started


def launch_times(desktop, game, bare):
    """Alternates the two, so that the machine's load falls on both alike."""
    times = {"game": [], "bare": []}
    for _ in range(LAUNCHES):
        for name, command in (("game", [game]), ("bare", [bare, "delay"])):
            wait_for(lambda: not desktop.navy_shown(), "an empty screen", interval=SCREEN_POLL)
            time.sleep(0.5)
            process, seconds = launch(desktop, command)
            times[name].append(seconds)
            stop(process)
    return times
