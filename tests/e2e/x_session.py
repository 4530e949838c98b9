"""A private X desktop (Xvfb and openbox) to drive the game with real key presses:
the Linux build, or the Windows one under Wine. The end-to-end tests and
bench/process_figures.py both start their desktop here.

Every wait polls for a condition with a deadline, so a slow, loaded machine only
makes the test take longer. The screenshots of a failing run are saved as PNGs.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from screen_checks import SIZE, Screenshot, is_title

WINDOW_TITLE = "Brenmoor Snake"
TIMEOUT = 20.0
HOLD = 0.2  # the game reads the keyboard once per 25 ms frame
KEPT_SHOTS = 40


class CheckFailed(Exception):
    pass


def wait_for(condition, what, timeout=TIMEOUT, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise CheckFailed(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class XSession:
    """The desktop, its programs and their environment; leaving it ends them all.

    failure_dir: where a failing run's screenshots and logs go, or None to keep none.
    base_env: the environment the desktop's programs start from (this process's when None).
    """

    def __init__(self, failure_dir=None, wine_prefix=None, screen="1024x768", base_env=None):
        self.failure_dir = failure_dir
        self.wine_prefix = wine_prefix
        self.screen = screen
        self.base_env = os.environ if base_env is None else base_env
        self.processes = []
        self.shots = []
        self.shots_taken = 0
        self.logs = []
        self.env = None

    def __enter__(self):
        if self.failure_dir:
            shutil.rmtree(self.failure_dir, ignore_errors=True)
        try:
            self._start_display()
            self._start_window_manager()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, error, trace):
        if error is not None and self.failure_dir:
            self._save_failure(error)
        if self.wine_prefix and self.env:
            self.stop_wine()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        for _, log in self.logs:
            log.close()
        return False

    def _start_display(self):
        # Xvfb picks a free display number itself and reports it on the pipe.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.screen}x24",
             "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise CheckFailed("Xvfb did not start")
        self.env = dict(self.base_env, DISPLAY=f":{display}", SDL_VIDEODRIVER="x11")
        self.env.pop("WAYLAND_DISPLAY", None)
        if self.wine_prefix:
            self.env.update(WINEPREFIX=self.wine_prefix, WINEDEBUG="-all")
            self.stop_wine()

    def stop_wine(self):
        """Ends the prefix's Wine processes, so that Wine's desktop process
        starts again on this display and none outlives the session."""
        self.run(["wineserver", "-k"], check=False)
        self.run(["wineserver", "-w"], check=False)

    def _start_window_manager(self):
        """Starts openbox, and again should it end before it manages the
        display; what it printed goes with a failure's screenshots. Its start
        gets longer than a check of the game: nothing of the game is tested yet."""
        window_manager = None

        def managed():
            nonlocal window_manager
            if window_manager is None or window_manager.poll() is not None:
                window_manager = self.spawn(["openbox", "--sm-disable"],
                                            stderr=self.new_log("openbox-stderr"))
            return self.run(["wmctrl", "-m"], check=False).returncode == 0

        wait_for(managed, "openbox to manage the display", timeout=3 * TIMEOUT, interval=0.2)

    def spawn(self, command, stderr=subprocess.DEVNULL, **options):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=stderr, **options)
        self.processes.append(process)
        return process

    def run(self, command, check=True, timeout=TIMEOUT):
        return subprocess.run(command, env=self.env, capture_output=True, check=check,
                              timeout=timeout)

    def press(self, key, hold=HOLD):
        """One xdotool run holds the key, so a loaded machine cannot stretch
        the hold past the game's 500 ms key lockout."""
        self.run(["xdotool", "keydown", key, "sleep", str(hold), "keyup", key])

    def window_geometry(self, window):
        """The window's absolute position and size: x, y, width, height."""
        info = self.run(["xwininfo", "-id", str(window)]).stdout.decode()
        fields = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(info.split(f"{field}:")[1].split()[0]) for field in fields)

    def window_ids(self, title):
        found = self.run(["xdotool", "search", "--name", f"^{title}$"], check=False)
        return [int(w) for w in found.stdout.split()]

    def active_window(self):
        active = self.run(["xdotool", "getactivewindow"], check=False)
        return int(active.stdout) if active.returncode == 0 else None

    def activate(self, window):
        """Asks again until the window is active: one found by its name before
        the window manager has mapped it cannot take the focus yet."""
        def activated():
            self.run(["xdotool", "windowactivate", str(window)], check=False)
            return self.active_window() == window

        wait_for(activated, f"window {window} to take the focus", interval=0.2)

    def focused_window(self):
        focus = self.run(["xdotool", "getwindowfocus"], check=False)
        return int(focus.stdout) if focus.returncode == 0 else None

    def focus(self, window):
        """Gives the window the keyboard focus directly, as Wine's windows want it."""
        self.run(["xdotool", "windowfocus", str(window)], check=False)
        wait_for(lambda: self.focused_window() == window, f"window {window} to take the focus")

    def new_log(self, name):
        log = tempfile.NamedTemporaryFile(prefix=f"{name}-", suffix=".txt")
        self.logs.append((name, log))
        return log

    def launch_game(self, binary):
        return Game(self, binary)

    def record(self, label, shot):
        self.shots_taken += 1
        self.shots.append((self.shots_taken, label, shot))
        del self.shots[:-KEPT_SHOTS]

    def _save_failure(self, error):
        os.makedirs(self.failure_dir, exist_ok=True)
        for number, label, shot in self.shots:
            path = os.path.join(self.failure_dir, f"{number:03d}-{label}.png")
            subprocess.run(["convert", "-size", f"{shot.width}x{shot.height}", "-depth", "8",
                            "rgb:-", path],
                           input=shot.rgb, check=False)
        with open(os.path.join(self.failure_dir, "error.txt"), "w") as report:
            report.write(f"{error}\n")
        for number, (name, log) in enumerate(self.logs):
            shutil.copy(log.name, os.path.join(self.failure_dir, f"{name}-{number}.txt"))
        print(f"FAILED: {error}\nScreenshots of the failing run: {self.failure_dir}",
              file=sys.stderr)


class Game:
    def __init__(self, session, binary):
        self.session = session
        command = ["wine", binary] if session.wine_prefix else [binary]
        self.process = session.spawn(command, stderr=session.new_log("game-stderr"))
        self.window = wait_for(self._find_window, f"the window \"{WINDOW_TITLE}\"")

    def _find_window(self):
        if self.process.poll() is not None:
            raise CheckFailed(f"the game ended with code {self.process.returncode} at start")
        ids = self.session.window_ids(WINDOW_TITLE)
        return ids[0] if ids else None

    def origin(self):
        """The absolute position of the window's top left corner."""
        return self.geometry()[:2]

    def geometry(self):
        """The window's position and size: x, y, width, height."""
        return self.session.window_geometry(self.window)

    def focus(self):
        if self.session.wine_prefix:
            self.session.focus(self.window)
        else:
            self.session.activate(self.window)

    def screenshot(self, label, size=(SIZE, SIZE)):
        grab = self.session.run(["import", "-window", str(self.window), "-depth", "8", "rgb:-"])
        shot = Screenshot(grab.stdout, *size)
        self.session.record(label, shot)
        return shot

    def wait_for_window(self, check, what, timeout=TIMEOUT):
        """Waits until a shot of the window, whatever its size, passes check."""
        label = what.replace(" ", "-")

        def shot_if():
            width, height = self.geometry()[2:]
            try:
                shot = self.screenshot(label, (width, height))
            except ValueError:  # resized between the two looks
                return None
            return shot if check(shot) else None

        return wait_for(shot_if, what, timeout)

    def wait_for_screen(self, check, what, timeout=TIMEOUT):
        label = what.replace(" ", "-")
        return wait_for(lambda: self._shot_if(check, label), what, timeout)

    def _shot_if(self, check, label):
        shot = self.screenshot(label)
        return shot if check(shot) else None

    def press_until(self, key, check, what, timeout=TIMEOUT, hold=HOLD, settle=2.0):
        """Presses key for `hold` seconds, then waits up to `settle` for check.

        A press that the game missed (a stall swallows both key events) is
        repeated.
        """
        return self.act_until(lambda: self.session.press(key, hold), check, what, timeout,
                              settle, f"pressing {key}")

    def act_until(self, act, check, what, timeout=TIMEOUT, settle=2.0, acting="acting"):
        """Calls act(), then waits up to `settle` for check; again until the timeout."""
        deadline = time.monotonic() + timeout
        label = what.replace(" ", "-")
        while time.monotonic() < deadline:
            act()
            shot = self._poll(check, label, time.monotonic() + settle)
            if shot:
                return shot
        raise CheckFailed(f"timed out after {timeout:.0f} s {acting} for {what}")

    def _poll(self, check, label, until):
        while True:
            shot = self._shot_if(check, label)
            if shot or time.monotonic() >= until:
                return shot
            time.sleep(0.03)

    def hold_until_exit(self, key, timeout=TIMEOUT):
        self.session.run(["xdotool", "keydown", key])
        try:
            return self.wait_exit(timeout)
        finally:
            self.session.run(["xdotool", "keyup", key], check=False)

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise CheckFailed(f"the game did not end within {timeout:.0f} s") from None


def run_game_check(description, name, play, screen="1024x768", prepare=None, title=is_title):
    """The command line of an end-to-end check: starts the desktop (on a screen
    of this size, set up by prepare(session) if given) and the game, waits for
    a shot of the window that passes title and hands the desktop, the game and
    that shot to play(session, game, title). Returns the exit code: 0 when
    play raised no CheckFailed."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--game", required=True, help="the brenmoor-snake binary")
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    parser.add_argument("--wine-prefix", help="run the game, a Windows .exe, under Wine here")
    args = parser.parse_args()
    try:
        with XSession(args.failure_dir, args.wine_prefix, screen) as session:
            if prepare is not None:
                prepare(session)
            game = session.launch_game(args.game)
            game.focus()
            play(session, game, game.wait_for_window(title, "the title screen"))
    except CheckFailed:
        return 1
    print(f"{name}: passed")
    return 0
