"""What the end-to-end tests' two private desktops share: the X session
(x_session.py: Xvfb and openbox, for the Linux build and for the Windows one
under Wine) and the Wayland session (sway_session.py: a headless sway). A
scenario is written once against Session and Game and runs on either.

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

from tools.desktops.screen_checks import HOLD, RESUME_SETTLE, SETTLE, SIZE, TIMEOUT, is_title

WINDOW_TITLE = "Brenmoor Snake"
# A desktop's first start on a fresh machine reads its programs and fonts from
# the disk; nothing of the game is tested yet.
DESKTOP_START_TIMEOUT = 3 * TIMEOUT
KEPT_SHOTS = 40
KEPT_LOG_BYTES = 200_000  # of each log, the end goes with a failure's screenshots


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


def stop(process):
    """Ends a process the kind way, or the hard way after five seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_xvfb(processes, options=()):
    """An Xvfb, added to processes, that picks a free display number itself and
    reports it on a pipe; returns the display's name (":N")."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), *options, "-nolisten", "tcp"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    processes.append(xvfb)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise CheckFailed("Xvfb did not start")
    return f":{display}"


class OtherWindow:
    """A window of another program that takes the game's focus."""

    def __init__(self, process):
        self.process = process

    def close(self):
        self.process.terminate()
        self.process.wait()


class Session:
    """A desktop, its programs and their environment; leaving it ends them all.

    failure_dir: where a failing run's screenshots and logs go, or None to keep none.
    screen: the screen's size in pixels, "WIDTHxHEIGHT".
    focus_new_windows: False starts the desktop set to keep the focus from
    the windows that appear.

    A session of each kind gives: launch_game(binary), press(key, hold),
    press_chord(modifier, key), held(key) (a context in which the key is down),
    close_window(game), open_other_window(left, top), scale_desktop(factor),
    and native_window_system, the name its games' windows report.
    """

    def __init__(self, failure_dir=None, screen="1024x768", focus_new_windows=True):
        self.failure_dir = failure_dir
        self.screen = screen
        self.focus_new_windows = focus_new_windows
        self.processes = []
        self.shots = []
        self.shots_taken = 0
        self.logs = []
        self.env = None

    @property
    def screen_size(self):
        return tuple(int(side) for side in self.screen.split("x"))

    def __enter__(self):
        if self.failure_dir:
            shutil.rmtree(self.failure_dir, ignore_errors=True)
        try:
            self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, error, trace):
        if error is not None and self.failure_dir:
            self._save_failure(error)
        self._stop()
        for process in reversed(self.processes):
            stop(process)
        for _, log in self.logs:
            log.close()
        self._clean_up()
        return False

    def _start(self):
        raise NotImplementedError

    def _stop(self):
        """What ends before the session's processes are terminated."""

    def _clean_up(self):
        """What goes once every process of the session has ended."""

    def spawn(self, command, stderr=subprocess.DEVNULL, env=None, **options):
        process = subprocess.Popen(command, env=self.env if env is None else env,
                                   stdout=subprocess.DEVNULL, stderr=stderr, **options)
        self.processes.append(process)
        return process

    def run(self, command, check=True, timeout=TIMEOUT, **options):
        """command's result once it has ended. Its output goes through files, not
        pipes: a process it leaves running, as Wine leaves its own, cannot hold
        up the result."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            code = subprocess.run(command, env=self.env, stdout=out, stderr=err,
                                  timeout=timeout, **options).returncode
            out.seek(0)
            err.seek(0)
            result = subprocess.CompletedProcess(command, code, out.read(), err.read())
        if check and code != 0:
            raise CheckFailed(f"{' '.join(command)} ended with {code}: "
                              f"{result.stderr.decode(errors='replace').strip()}")
        return result

    def new_log(self, name):
        log = tempfile.NamedTemporaryFile(prefix=f"{name}-", suffix=".txt")
        self.logs.append((name, log))
        return log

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
            log.flush()
            with open(log.name, "rb") as source:
                source.seek(max(0, os.path.getsize(log.name) - KEPT_LOG_BYTES))
                kept = source.read()
            with open(os.path.join(self.failure_dir, f"{name}-{number}.txt"), "wb") as copy:
                copy.write(kept)
        print(f"FAILED: {error}\nScreenshots of the failing run: {self.failure_dir}",
              file=sys.stderr)


class Game:
    """The game's process and window on a session. A session's own kind gives
    grab() (a Screenshot of the window, of the size it has), geometry() (the
    window's position and size on the screen, in the desktop's units),
    pixel_size() (its size in pixels), window_system(), focus() and has_focus()."""

    def __init__(self, session, process, stderr):
        self.session = session
        self.process = process
        self.stderr = stderr  # the log of what the game printed

    def origin(self):
        """The position of the window's top left corner on the screen."""
        return self.geometry()[:2]

    def screenshot(self, label, size=(SIZE, SIZE)):
        """A shot of the window, kept for a failure's record; the window must
        be of this size unless it is None."""
        shot = self.grab()
        self.session.record(label, shot)
        if size is not None and (shot.width, shot.height) != size:
            raise CheckFailed(f"{label}: the window is {shot.width}x{shot.height}, "
                              f"not {size[0]}x{size[1]}")
        return shot

    def printed(self):
        """What the game has printed on standard error."""
        self.stderr.flush()
        with open(self.stderr.name, errors="replace") as log:
            return log.read()

    def wait_for_window(self, check, what, timeout=TIMEOUT):
        """Waits until a shot of the window, whatever its size, passes check."""
        label = what.replace(" ", "-")

        def shot_if():
            shot = self.screenshot(label, None)
            return shot if check(shot) else None

        return wait_for(shot_if, what, timeout)

    def switch_full_screen(self, check, what):
        """Alt+Enter until a shot of the window, whatever its size, passes check.
        The chord goes to the window that holds the focus, so the game takes it
        first; a switch that shows late is given long, as a second chord would
        switch back."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            self.focus()
            self.session.press_chord("alt", "Return")
            try:
                return self.wait_for_window(check, what, RESUME_SETTLE)
            except CheckFailed:
                continue
        raise CheckFailed(f"timed out after {TIMEOUT:.0f} s pressing Alt+Enter for {what}")

    def wait_for_screen(self, check, what, timeout=TIMEOUT):
        label = what.replace(" ", "-")
        return wait_for(lambda: self._shot_if(check, label), what, timeout)

    def _shot_if(self, check, label):
        shot = self.screenshot(label)
        return shot if check(shot) else None

    def press_until(self, key, check, what, timeout=TIMEOUT, hold=HOLD, settle=SETTLE):
        """Presses key for `hold` seconds, then waits up to `settle` for check.

        A press that the game missed (a stall swallows both key events) is
        repeated.
        """
        return self.act_until(lambda: self.session.press(key, hold), check, what, timeout,
                              settle, f"pressing {key}")

    def act_until(self, act, check, what, timeout=TIMEOUT, settle=SETTLE, acting="acting"):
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
        """Holds key, given to the game: another program may have taken the
        focus meanwhile, as an installer run beside it can under Wine."""
        self.focus()
        with self.session.held(key):
            return self.wait_exit(timeout)

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise CheckFailed(f"the game did not end within {timeout:.0f} s") from None


def wait_still(game, what, still_for):
    """Waits for identical screenshots over still_for seconds; returns the last."""
    run = []

    def still():
        shot = game.screenshot(what.replace(" ", "-"))
        if run and shot.rgb != run[0][1].rgb:
            run.clear()
        run.append((time.monotonic(), shot))
        return shot if run[-1][0] - run[0][0] >= still_for else None

    return wait_for(still, what, interval=0.2)


def open_session(args, screen, both_displays=False, focus_new_windows=True):
    """The session the command line asks for. both_displays: offer the game a
    display of the other kind beside the session's own (on the X session, one
    that no compositor serves)."""
    if args.session == "sway":
        from tools.desktops.sway_session import SwaySession
        return SwaySession(args.failure_dir, screen, other_window=args.other_window,
                           x_display=both_displays, focus_new_windows=focus_new_windows)
    from tools.desktops.x_session import XSession
    return XSession(args.failure_dir, args.wine_prefix, screen, dead_wayland=both_displays,
                    focus_new_windows=focus_new_windows)


def run_game_check(description, name, play, screen="1024x768", prepare=None, title=is_title,
                   focus=True, both_displays=False):
    """The command line of an end-to-end check: starts the desktop (on a screen
    of this size, set up by prepare(session) if given) and the game, gives the
    game the focus unless told not to (then the desktop is started keeping the
    focus from new windows), waits for a shot of the window that
    passes title and hands the desktop, the game and that shot to
    play(session, game, title). Returns the exit code: 0 when play raised no
    CheckFailed."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--game", required=True, help="the brenmoor-snake binary")
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    parser.add_argument("--session", choices=["x", "sway"], default="x",
                        help="an X desktop (Xvfb and openbox) or a headless sway")
    parser.add_argument("--wine-prefix", help="run the game, a Windows .exe, under Wine here")
    parser.add_argument("--other-window",
                        help="the program that opens another window on sway "
                             "(tests/sdl/other_window.cpp)")
    args = parser.parse_args()
    try:
        with open_session(args, screen, both_displays, focus_new_windows=focus) as session:
            if prepare is not None:
                prepare(session)
            game = session.launch_game(args.game)
            if focus:
                game.focus()
            play(session, game, game.wait_for_window(title, "the title screen"))
    except CheckFailed:
        return 1
    print(f"{name} ({args.session}): passed")
    return 0
