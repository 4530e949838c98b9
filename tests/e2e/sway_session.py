"""A private Wayland desktop, a headless sway, to drive the game on Wayland with
real key presses (a virtual keyboard, wayland_keyboard.py) and screenshots
(grim): the sibling of x_session.py, whose scenarios run on it unchanged.

sway refuses to run as root, so the compositor and every program on it run as
the user running the tests or, under root (as CI runs), as the user TEST_USER,
made here when missing. The game is copied into the session's own folder first,
since a clone may sit in a folder that other users cannot read.
"""

import contextlib
import glob
import json
import os
import pwd
import shutil
import subprocess
import tempfile

from desktop_session import (DESKTOP_START_TIMEOUT, HOLD, TIMEOUT, WINDOW_TITLE, CheckFailed,
                             Game, OtherWindow, Session, start_xvfb, wait_for)
from screen_checks import Screenshot
from wayland_keyboard import PRESSED, RELEASED, KeyboardFailed, VirtualKeyboard
from wayland_log import committed_buffers

TEST_USER = "brenmoor-test"
# sway's headless backend without input devices, drawing with the CPU.
HEADLESS = {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
# Windows keep the size they ask for, as on a desktop that does not tile.
CONFIG = """output * mode {screen}
for_window [title=".*"] floating enable
xwayland disable
"""
OTHER_WINDOW_TITLE = "another window"  # the title tests/sdl/other_window.cpp gives its window


def test_user():
    """(uid, gid, home) of the user the session's programs run as."""
    if os.getuid() != 0:
        entry = pwd.getpwuid(os.getuid())
        return entry.pw_uid, entry.pw_gid, entry.pw_dir
    try:
        entry = pwd.getpwnam(TEST_USER)
    except KeyError:
        # A test started beside this one may make the user first.
        subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                        "--shell", "/usr/sbin/nologin", TEST_USER], capture_output=True)
        entry = pwd.getpwnam(TEST_USER)
    return entry.pw_uid, entry.pw_gid, entry.pw_dir


class SwaySession(Session):
    """other_window: the program that opens another window (tests/sdl/other_window.cpp).
    x_display: starts an X display (Xvfb) too and offers it to the game beside
    the Wayland display, as a desktop with XWayland does."""

    native_window_system = "wayland"

    def __init__(self, failure_dir=None, screen="1024x768", other_window=None, x_display=False,
                 focus_new_windows=True):
        super().__init__(failure_dir, screen, focus_new_windows)
        self.other_window = other_window
        self.x_display = x_display
        self.folder = None
        self.as_user = {}
        self.game_env = None
        self.keyboard = None

    def _start(self):
        uid, gid, _ = test_user()
        if os.getuid() != uid:
            self.as_user = {"user": uid, "group": gid, "extra_groups": []}
        self.folder = tempfile.mkdtemp(prefix="brenmoor-sway-")
        os.chmod(self.folder, 0o755)
        runtime = self._own_folder("run", uid, gid)
        home = self._own_folder("home", uid, gid)
        config = os.path.join(self.folder, "sway.conf")
        with open(config, "w") as file:
            file.write(CONFIG.format(screen=self.screen))
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
                    "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8"}
        self.spawn(["sway", "-c", config], stderr=self.new_log("sway-stderr"),
                   env=dict(self.env, **HEADLESS))
        sockets = wait_for(lambda: self._sockets(runtime), "sway's sockets",
                           timeout=DESKTOP_START_TIMEOUT)
        self.env.update(WAYLAND_DISPLAY=sockets[0], SWAYSOCK=sockets[1])
        wait_for(lambda: self.run(["swaymsg", "-t", "get_outputs"], check=False).returncode == 0,
                 "sway to answer")
        self.game_env = dict(self.env)
        if self.x_display:
            self.game_env["DISPLAY"] = self._start_x_display()
        try:
            self.keyboard = VirtualKeyboard(os.path.join(runtime, sockets[0]))
        except (KeyboardFailed, OSError) as error:
            raise CheckFailed(f"no keyboard on the session: {error}") from None
        wait_for(self._has_keyboard, "a keyboard on the seat")
        if not self.focus_new_windows:
            self._keep_focus_from_new_windows()

    def _stop(self):
        if self.keyboard:
            self.keyboard.close()

    def _clean_up(self):
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def _own_folder(self, name, uid, gid):
        path = os.path.join(self.folder, name)
        os.mkdir(path, 0o700)
        os.chown(path, uid, gid)
        return path

    @staticmethod
    def _sockets(runtime):
        displays = [os.path.basename(path) for path in glob.glob(f"{runtime}/wayland-*")
                    if not path.endswith(".lock")]
        ipc = glob.glob(f"{runtime}/sway-ipc.*.sock")
        return (displays[0], ipc[0]) if displays and ipc else None

    def _start_x_display(self):
        """Xvfb, as this process's user: it lets every local client in."""
        return start_xvfb(self.processes)

    def _has_keyboard(self):
        inputs = json.loads(self.swaymsg("-t", "get_inputs"))
        return any(device["type"] == "keyboard" for device in inputs)

    def spawn(self, command, stderr=subprocess.DEVNULL, **options):
        return super().spawn(command, stderr=stderr, **self.as_user, **options)

    def run(self, command, check=True, timeout=TIMEOUT):
        return super().run(command, check, timeout, **self.as_user)

    def swaymsg(self, *arguments):
        done = self.run(["swaymsg", *arguments], check=False)
        if done.returncode != 0:
            raise CheckFailed(f"swaymsg {' '.join(arguments)}: {done.stdout.decode().strip()}")
        return done.stdout.decode()

    def views(self):
        """Every window on the desktop, as sway's tree has it."""
        found = []

        def walk(node):
            if "shell" in node and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.swaymsg("-t", "get_tree")))
        return found

    def view_of(self, process):
        return next((view for view in self.views() if view["pid"] == process.pid), None)

    def output_scale(self, point=None):
        """The scale of the output at this point of the desktop; without one,
        or off every output, the first output's."""
        outputs = json.loads(self.swaymsg("-t", "get_outputs"))
        for output in outputs:
            rect = output["rect"]
            if point and 0 <= point[0] - rect["x"] < rect["width"] \
                    and 0 <= point[1] - rect["y"] < rect["height"]:
                return output["scale"]
        return outputs[0]["scale"]

    def press(self, key, hold=HOLD):
        self.keyboard.press(key, hold)

    def press_chord(self, modifier, key):
        self.keyboard.chord(modifier, key)

    @contextlib.contextmanager
    def held(self, key):
        self.keyboard.key(key, PRESSED)
        try:
            yield
        finally:
            self.keyboard.key(key, RELEASED)

    def tile(self, game):
        """Gives the window back to sway's tiling, which sizes it to the screen."""
        self.swaymsg(f"[con_id={game.view()['id']}]", "floating", "disable")

    def _keep_focus_from_new_windows(self):
        """sway focuses the first window on a workspace whatever no_focus says:
        another window comes first and keeps the focus."""
        self.swaymsg("no_focus", '[title=".*"]')
        self.open_other_window(0, 0)

    def scale_desktop(self, factor):
        self.swaymsg("output", "*", "scale", str(factor))

    def close_window(self, game):
        self.swaymsg(f"[con_id={game.view()['id']}]", "kill")

    def open_other_window(self, left, top):
        """A window at this position that takes the focus; close() ends it."""
        if not self.other_window:
            raise CheckFailed("no --other-window program to open another window with")
        program = self.copy_in(self.other_window)
        process = self.spawn([program], stderr=self.new_log("other-window-stderr"))

        def shown():
            if process.poll() is not None:
                raise CheckFailed(f"the other window ended with code {process.returncode}")
            return self.view_of(process)

        view = wait_for(shown, "a second window")
        self.swaymsg(f"[con_id={view['id']}]", "move", "absolute", "position", str(left), str(top))
        self.swaymsg(f"[con_id={view['id']}]", "focus")
        wait_for(lambda: (self.view_of(process) or {}).get("focused"),
                 "the second window to take the focus")
        return OtherWindow(process)

    def copy_in(self, program):
        """A copy of the program in the session's folder, which its user can read."""
        copy = os.path.join(self.folder, os.path.basename(program))
        if not os.path.exists(copy):
            shutil.copy(program, copy)
            os.chmod(copy, 0o755)
        return copy

    def launch_game(self, binary, protocol_log=True):
        return SwayGame(self, binary, protocol_log)


class SwayGame(Game):
    """The game, with a log of its side of the Wayland protocol on its standard
    error unless told not to (that log costs it time)."""

    def __init__(self, session, binary, protocol_log=True):
        stderr = session.new_log("game-stderr")
        env = dict(session.game_env, WAYLAND_DEBUG="client") if protocol_log else session.game_env
        process = session.spawn([session.copy_in(binary)], stderr=stderr, env=env)
        super().__init__(session, process, stderr)
        wait_for(self._found, f"the window \"{WINDOW_TITLE}\"")

    def _found(self):
        if self.process.poll() is not None:
            raise CheckFailed(f"the game ended with code {self.process.returncode} at start")
        view = self.view()
        if view is None:
            return False
        if view["name"] != WINDOW_TITLE:
            raise CheckFailed(f"the game's window is called \"{view['name']}\"")
        return True

    def view(self):
        return self.session.view_of(self.process)

    def window_system(self):
        return "wayland" if self.view()["shell"] == "xdg_shell" else self.view()["shell"]

    def app_id(self):
        return self.view()["app_id"]

    def geometry(self):
        """The position and size of the window's own surface, in the desktop's units."""
        view = self.view()
        outer, inner = view["rect"], view["window_rect"]
        return outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"], inner["height"]

    def pixel_size(self):
        left, top, width, height = self.geometry()
        scale = self.session.output_scale((left + width // 2, top + height // 2))
        return round(width * scale), round(height * scale)

    def focus(self):
        self.session.swaymsg(f"[con_id={self.view()['id']}]", "focus")
        wait_for(self.has_focus, "the game to take the focus")

    def has_focus(self):
        return self.view()["focused"]

    def grab(self, margin=0):
        """The window's part of the screen in pixels, as grim takes it, with a
        margin of this many of the desktop's units about it."""
        left, top, width, height = self.geometry()
        left, top, width, height = left - margin, top - margin, width + 2 * margin, \
            height + 2 * margin
        ppm = self.session.run(["grim", "-g", f"{left},{top} {width}x{height}", "-t", "ppm",
                                "-"]).stdout
        return Screenshot.from_ppm(ppm)

    def committed_buffers(self):
        """(width, height, scale) of every buffer the game attached to a
        surface, in order, from its protocol log (wayland_log.py)."""
        return committed_buffers(self.printed())
