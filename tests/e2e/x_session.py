"""A private X desktop (Xvfb and openbox) to drive the game with real key presses:
the Linux build, or the Windows one under Wine. The end-to-end tests and
bench/process_figures.py both start their desktop here; desktop_session.py
holds what it shares with the Wayland session.
"""

import contextlib
import os

from desktop_session import (DESKTOP_START_TIMEOUT, HOLD, WINDOW_TITLE, CheckFailed, Game,
                             OtherWindow, Session, start_xvfb, wait_for)
from screen_checks import Screenshot

OPENBOX_CONFIG = "/etc/xdg/openbox/rc.xml"
# A WAYLAND_DISPLAY that no compositor serves, for the game to fall back from.
NO_COMPOSITOR = "brenmoor-no-compositor"


class XSession(Session):
    """base_env: the environment the desktop's programs start from (this
    process's when None). dead_wayland: offers the game a Wayland display that
    no compositor serves, and leaves the driver to the game's choice."""

    native_window_system = "x11"

    def __init__(self, failure_dir=None, wine_prefix=None, screen="1024x768", base_env=None,
                 dead_wayland=False, focus_new_windows=True):
        super().__init__(failure_dir, screen, focus_new_windows)
        self.wine_prefix = wine_prefix
        self.base_env = os.environ if base_env is None else base_env
        self.dead_wayland = dead_wayland

    def _start(self):
        self._start_display()
        self._start_window_manager()

    def _stop(self):
        if self.wine_prefix and self.env:
            self.stop_wine()

    def _start_display(self):
        display = start_xvfb(self.processes, ["-screen", "0", f"{self.screen}x24"])
        self.env = dict(self.base_env, DISPLAY=display, SDL_VIDEODRIVER="x11")
        self.env.pop("WAYLAND_DISPLAY", None)
        if self.dead_wayland:
            self.env.pop("SDL_VIDEODRIVER")
            self.env["WAYLAND_DISPLAY"] = NO_COMPOSITOR
        if self.wine_prefix:
            self.env.update(WINEPREFIX=self.wine_prefix, WINEDEBUG="-all")
            self.start_wine()

    def start_wine(self):
        """A new Wine session on this display, the one before ended. One server
        for the whole session: one that exits a few seconds after a command, as
        it would, can drop the next command that connects while it is saving
        its registry."""
        self.stop_wine()
        self.run(["wineserver", "--persistent"], timeout=DESKTOP_START_TIMEOUT)

    def stop_wine(self):
        """Ends the prefix's Wine processes, so that Wine's desktop process
        starts again on this display and none outlives the session."""
        self.run(["wineserver", "-k"], check=False)
        self.run(["wineserver", "-w"], check=False)

    def _start_window_manager(self):
        """Starts openbox with the settings the session asks for, and again
        should it end before it manages the display; what it printed goes with
        a failure's screenshots. It is never replaced: an openbox that another
        replaces while it is still starting misses the request and stays, and
        the new one gives up after 15 s. Its start gets longer than a check of
        the game: nothing of the game is tested yet."""
        config = self._openbox_config()
        window_manager = None

        def managed():
            nonlocal window_manager
            if window_manager is None or window_manager.poll() is not None:
                window_manager = self.spawn(["openbox", "--sm-disable", "--config-file", config],
                                            stderr=self.new_log("openbox-stderr"))
            return self._openbox_started()

        wait_for(managed, "openbox to manage the display", timeout=DESKTOP_START_TIMEOUT,
                 interval=0.2)

    def _openbox_started(self):
        """Whether openbox has read its settings and theme: it names its theme on
        the root window only then, just before it takes the windows on. `wmctrl -m`
        answers earlier, as soon as openbox claims the screen."""
        theme = self.run(["xprop", "-root", "_OB_THEME"], check=False).stdout.decode()
        return theme.startswith("_OB_THEME(") and "=" in theme

    def _openbox_config(self):
        """Debian's configuration, told not to focus new windows unless they may be."""
        with open(OPENBOX_CONFIG) as source:
            config = source.read()
        if not self.focus_new_windows:
            config = config.replace("<focusNew>yes</focusNew>", "<focusNew>no</focusNew>")
        rc = self.new_log("openbox-rc")
        rc.write(config.encode())
        rc.flush()
        return rc.name

    def press(self, key, hold=HOLD):
        """One xdotool run holds the key, so a loaded machine cannot stretch
        the hold past the game's 500 ms key lockout."""
        self.run(["xdotool", "keydown", key, "sleep", str(hold), "keyup", key])

    def press_chord(self, modifier, key):
        self.run(["xdotool", "key", "--clearmodifiers", f"{modifier}+{key}"])

    @contextlib.contextmanager
    def held(self, key):
        self.run(["xdotool", "keydown", key])
        try:
            yield
        finally:
            self.run(["xdotool", "keyup", key], check=False)

    def scale_desktop(self, factor):
        """Xft.dpi, and under Wine its own DPI, at 96 times the factor."""
        dpi = 96 * factor
        self.run(["sh", "-c", f"echo 'Xft.dpi: {dpi}' | xrdb -merge"])
        if self.wine_prefix:
            # Wine keeps its scale in the prefix's registry, where it stays.
            self.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                      "/t", "REG_DWORD", "/d", str(dpi), "/f"])
            # Wine 10 fixes the monitor's DPI when its desktop starts, which
            # the command above did: until a new session, the game would be
            # told the old DPI for its monitor and the new one for the system,
            # the reverse of Windows, where a new scale reaches the monitor at
            # once and the system at the next sign-in. The new session starts
            # at the new scale for both, as Windows after a sign-in.
            self.start_wine()

    def close_window(self, game):
        self.run(["wmctrl", "-i", "-c", str(game.window)])

    def open_other_window(self, left, top):
        """A window at this position that takes the focus; close() ends it."""
        other = self.spawn(["xmessage", "-geometry", f"+{left}+{top}", "another window"])
        window = wait_for(lambda: self.window_ids("xmessage"), "a second window")[0]
        self.activate(window)
        return OtherWindow(other)

    def window_geometry(self, window):
        """The window's absolute position and size: x, y, width, height."""
        info = self.run(["xwininfo", "-id", str(window)]).stdout.decode()
        fields = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(info.split(f"{field}:")[1].split()[0]) for field in fields)

    def viewable(self, window):
        """Whether the window shows: mapped, by a window manager that has
        finished starting, and its parents too."""
        info = self.run(["xwininfo", "-id", str(window)], check=False).stdout.decode()
        return "Map State: IsViewable" in info

    def window_ids(self, title):
        found = self.run(["xdotool", "search", "--name", f"^{title}$"], check=False)
        return [int(w) for w in found.stdout.split()]

    def active_window(self):
        active = self.run(["xdotool", "getactivewindow"], check=False)
        return int(active.stdout) if active.returncode == 0 else None

    def activate(self, window):
        """Through the window manager, as a player's click does: Wine makes a
        window its foreground only when the window manager hands it the focus,
        and drops the keys of a window given the X focus directly after it had
        lost it. Asks again until the window is active: one found by its name
        before the window manager has mapped it cannot take the focus yet."""
        def activated():
            self.run(["xdotool", "windowactivate", str(window)], check=False)
            return self.active_window() == window

        wait_for(activated, f"window {window} to take the focus", interval=0.2)

    def launch_game(self, binary):
        return XGame(self, binary)


class XGame(Game):
    def __init__(self, session, binary):
        command = ["wine", binary] if session.wine_prefix else [binary]
        stderr = session.new_log("game-stderr")
        super().__init__(session, session.spawn(command, stderr=stderr), stderr)
        self.window = wait_for(self._find_window, f"the window \"{WINDOW_TITLE}\"")

    def _find_window(self):
        """The game's window once it shows: until then nothing can be read from it."""
        if self.process.poll() is not None:
            raise CheckFailed(f"the game ended with code {self.process.returncode} at start")
        shown = [w for w in self.session.window_ids(WINDOW_TITLE) if self.session.viewable(w)]
        return shown[0] if shown else None

    def window_system(self):
        return "x11"

    def geometry(self):
        """The window's position and size: x, y, width, height."""
        return self.session.window_geometry(self.window)

    def pixel_size(self):
        return self.geometry()[2:]

    def focus(self):
        self.session.activate(self.window)

    def has_focus(self):
        return self.session.active_window() == self.window

    def grab(self):
        ppm = self.session.run(["import", "-window", str(self.window), "-depth", "8", "ppm:-"])
        return Screenshot.from_ppm(ppm.stdout)
