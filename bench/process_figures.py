#!/usr/bin/env python3
"""Whole-process figures of the game beside their references, all taken in one
run: processor time on the title screen, in play and standing still, the launch
to the first frame, peak memory, a fresh clone's ./scripts/play.sh to the window
and the drawing benchmarks. Prints Markdown tables.

The references are a bare SDL window (bench/sdl/bare_window.cpp) with the two idle
loops and, when it is installed, the terminal snake game nsnake in a tmux pane.
The method is that of the shared measure.sh: processor time is the on-CPU time
of all the process's threads from /proc/PID/task/*/schedstat (nanoseconds, not
ticks), the median of SESSIONS sessions of SECONDS seconds each; wake-ups are the
voluntary context switches; the programs run with a home of their own and no
message bus address.

Usage: bench/process_figures.py [BUILD_DIR]   (default: build, with benchmarks)
Needs Xvfb, openbox, wmctrl, xdotool, x11-utils and git; installs nsnake and tmux
when they are missing and it may, and leaves nsnake out when it cannot.
"""

import ctypes
import ctypes.util
import glob
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The desktop is the end-to-end tests' own, kept beside them, where they import it.
sys.path.insert(0, os.path.join(REPOSITORY, "tests", "e2e"))
from desktop_session import stop
from x_session import WINDOW_TITLE, CheckFailed, XSession, wait_for

LAUNCHES = 5
SESSIONS = 5  # medians of three moved by a third between runs on a shared machine
SECONDS = 10
SETTLE_SECONDS = 3  # after the first frame, before a title or menu session
NAVY = 0x000080
LEVEL_BOX = 0xC0C0E0
STEP_SECONDS = 0.55  # level 1: one move every 22 frames of 25 ms
SIDE_STEPS = 7  # the snake circles a square of this side at level 1
NSNAKE = "/usr/games/nsnake"
NSNAKE_KEYS = ["Down", "Right", "Down", "Right", "Up", "Right", "Up", "Right", "Down", "Right"]
PLAY_SH_LIMIT = 45.0
LAUNCH_MARGIN_MS = 5.0
INACTIVE_MARGIN = 1.10
KEY_HOLD = 0.15  # seconds a key is held, well inside the game's 500 ms lockout
SCREEN_POLL = 0.001  # seconds: a launch is timed by the screen, to the millisecond


def quiet_environment(home):
    """As measure.sh runs a program: a home of its own and no session bus."""
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "xdg"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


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


class Usage:
    """On-CPU time and voluntary context switches of a process's threads."""

    def __init__(self, pid):
        self.pid = pid
        self.start = self._sample()

    def _sample(self):
        cpu_ns = switches = 0
        for task in glob.glob(f"/proc/{self.pid}/task/*"):
            try:
                with open(f"{task}/schedstat") as schedstat:
                    cpu_ns += int(schedstat.read().split()[0])
                with open(f"{task}/status") as status:
                    switches += next(int(line.split()[1]) for line in status
                                     if line.startswith("voluntary_ctxt_switches"))
            except FileNotFoundError:
                continue
        return time.monotonic(), cpu_ns, switches

    def finish(self):
        """(% of one core, wake-ups per second) since the start."""
        end = self._sample()
        seconds = end[0] - self.start[0]
        return 100.0 * (end[1] - self.start[1]) / 1e9 / seconds, (end[2] - self.start[2]) / seconds


def measure(pid, seconds=SECONDS, during=None):
    usage = Usage(pid)
    if during:
        during(time.monotonic() + seconds)
    else:
        time.sleep(seconds)
    return usage.finish()


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM"))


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


class GameSession:
    def __init__(self, desktop, binary):
        self.desktop = desktop
        self.process, _ = launch(desktop, [binary])
        self.window = wait_for(lambda: desktop.window_ids(WINDOW_TITLE), "the game window")[0]
        self.left, self.top = desktop.window_geometry(self.window)[:2]
        self.activate()

    def activate(self):
        self.desktop.activate(self.window)

    def count(self, colour, y):
        return self.desktop.pixels(self.left, self.top + y, 561, 1).count(colour)

    def start_level(self, keys):
        for key in keys:
            self.desktop.press(key, KEY_HOLD)
            time.sleep(0.6)  # the title keys' lockout
        wait_for(lambda: self.count(LEVEL_BOX, 280) > 20, "the level intro", interval=SCREEN_POLL)
        wait_for(lambda: self.count(LEVEL_BOX, 280) == 0, "the start of play",
                 interval=SCREEN_POLL)

    def quit(self):
        self.desktop.press("Escape", KEY_HOLD)
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            stop(self.process)


def circle_a_square(desktop, until):
    """Turns halfway between two moves of level 1, so timing slips do not matter."""
    first_move = time.monotonic() + STEP_SECONDS
    turns = ["Right", "Down", "Left", "Up"]
    turn = 0
    while time.monotonic() < until:
        due = first_move + ((turn + 1) * SIDE_STEPS - 0.5) * STEP_SECONDS
        time.sleep(max(0.0, min(due, until) - time.monotonic()))
        if time.monotonic() >= due:
            desktop.press(turns[turn % 4], KEY_HOLD)
            turn += 1


def press_every_second(press, keys, until):
    turn = 0
    while time.monotonic() < until:
        press(keys[turn % len(keys)])
        turn += 1
        time.sleep(max(0.0, min(1.0, until - time.monotonic())))


def game_sessions(desktop, binary, figures):
    session = GameSession(desktop, binary)
    time.sleep(SETTLE_SECONDS)
    figures["title"].append(measure(session.process.pid))
    desktop.run(["xdotool", "windowminimize", "--sync", str(session.window)])
    figures["inactive"].append(measure(session.process.pid))
    session.activate()
    time.sleep(1.0)
    session.start_level(["w", "space"])  # level 1 without inner walls
    figures["play 1"].append(measure(session.process.pid,
                                     during=lambda until: circle_a_square(desktop, until)))
    figures["peak"].append(peak_kib(session.process.pid))
    session.quit()

    # Level 90 with its walls, Control held and a turn every second, as in
    # nsnake's session: lost lives and level intros count in with the play.
    session = GameSession(desktop, binary)
    time.sleep(1.0)
    session.start_level(["9"])
    desktop.run(["xdotool", "keydown", "Control_L"])
    press = lambda key: desktop.press(key, hold=0.05)
    figures["play 90"].append(measure(
        session.process.pid, during=lambda until: press_every_second(press, NSNAKE_KEYS, until)))
    desktop.run(["xdotool", "keyup", "Control_L"])
    session.quit()


def bare_session(desktop, binary, loop, figures):
    process, _ = launch(desktop, [binary, loop])
    time.sleep(SETTLE_SECONDS)
    figures[f"bare {loop}"].append(measure(process.pid))
    stop(process)


class Terminal:
    """A private tmux server with one pane of 80 x 24."""

    def __init__(self, home):
        self.socket = os.path.join(home, "tmux.sock")
        self.env = quiet_environment(home)
        self.tmux(["-f", "/dev/null", "new-session", "-d", "-s", "keep", "-x", "80", "-y", "24",
                   "sleep 1000000"])

    def tmux(self, arguments):
        return subprocess.run(["tmux", "-S", self.socket] + arguments, env=self.env,
                              capture_output=True, text=True, check=True).stdout

    def start(self, command):
        self.tmux(["new-session", "-d", "-s", "game", "-x", "80", "-y", "24", f"exec {command}"])
        return int(self.tmux(["display", "-p", "-t", "game", "#{pane_pid}"]).strip())

    def shows(self, text):
        return text in self.tmux(["capture-pane", "-p", "-t", "game"])

    def key(self, name):
        self.tmux(["send-keys", "-t", "game", name])

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=self.env,
                       capture_output=True)


def nsnake_session(terminal, figures):
    pid = terminal.start(NSNAKE)
    wait_for(lambda: terminal.shows("Main Menu"), "nsnake's menu")
    time.sleep(SETTLE_SECONDS)
    figures["nsnake menu"].append(measure(pid))
    terminal.key("Enter")
    time.sleep(1.0)
    figures["nsnake play"].append(measure(
        pid, during=lambda until: press_every_second(terminal.key, NSNAKE_KEYS, until)))
    figures["nsnake peak"].append(peak_kib(pid))
    terminal.tmux(["kill-session", "-t", "game"])


def install_nsnake():
    """nsnake is a reference only: installed here, never by the game's scripts."""
    if os.path.exists(NSNAKE) and shutil.which("tmux"):
        return True
    apt = ["apt-get", "install", "-y", "nsnake", "tmux"]
    if os.getuid() != 0:
        apt.insert(0, "sudo")
    installed = subprocess.run(apt, capture_output=True).returncode == 0
    if not installed:
        print("nsnake could not be installed; its figures are left out\n")
    return installed


def play_sh_to_window(desktop, repository):
    """Seconds from a fresh clone's ./scripts/play.sh to the game's window."""
    with tempfile.TemporaryDirectory() as folder:
        clone = os.path.join(folder, "clone")
        subprocess.run(["git", "clone", "--quiet", repository, clone], check=True)
        started = time.monotonic()
        process = desktop.spawn([os.path.join(clone, "scripts", "play.sh")],
                                start_new_session=True)
        wait_for(lambda: desktop.navy_shown() or process.poll() is not None,
                 "play.sh's window", timeout=600)
        seconds = time.monotonic() - started
        if process.poll() is not None:
            sys.exit("./scripts/play.sh ended without opening the window")
        os.killpg(process.pid, signal.SIGTERM)
        process.wait()
    return seconds


def benchmark_medians(binary, name_filter):
    """Google Benchmark's medians of 5 repetitions of the benchmarks the filter names."""
    result = subprocess.run(
        [binary, "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json", f"--benchmark_filter={name_filter}"],
        capture_output=True, text=True, check=True)
    rows = json.loads(result.stdout)["benchmarks"]
    return [row for row in rows if row.get("aggregate_name") == "median"]


def benchmarks(build):
    rows = benchmark_medians(os.path.join(build, "bench", "brenmoor-bench"),
                             "DrawBoard|TitlePhase|TextOut")
    return [(row["run_name"], row["real_time"], row["cpu_time"], row["time_unit"])
            for row in rows]


def machine():
    with open("/proc/cpuinfo") as cpuinfo:
        model = next(line.split(":", 1)[1].strip() for line in cpuinfo
                     if line.startswith("model name"))
    with open("/proc/loadavg") as loadavg:
        load = " ".join(loadavg.read().split()[:3])
    return f"{os.cpu_count()} x {model}, load average {load}"


def cpu(figures, name):
    return statistics.median(usage for usage, _ in figures[name])


def wakeups(figures, name):
    return statistics.median(rate for _, rate in figures[name])


def verdict(met):
    return "met" if met else "**missed**"


def print_cpu_table(figures, has_nsnake):
    print(f"| figure (median of {SESSIONS} x {SECONDS} s) | this game | reference | ratio | "
          "target |")
    print("|---|---|---|---|---|")
    rows = [("CPU on the title screen", "title", "nsnake menu", 1.0),
            ("CPU in play, level 1", "play 1", "nsnake play", 1.0),
            ("CPU in play, level 90, Control held", "play 90", "nsnake play", 1.0),
            ("CPU standing still (window minimised)", "inactive", "bare poll", INACTIVE_MARGIN)]
    for label, ours, theirs, limit in rows:
        if theirs.startswith("nsnake") and not has_nsnake:
            print(f"| {label} | {cpu(figures, ours):.2f} % | (nsnake not installed) | | |")
            continue
        ratio = cpu(figures, ours) / cpu(figures, theirs)
        print(f"| {label} | {cpu(figures, ours):.2f} % | {cpu(figures, theirs):.2f} % "
              f"({theirs}) | {ratio:.2f} | <= {limit:.2f}: {verdict(ratio <= limit)} |")
    print(f"| CPU of the bare window, SDL_Delay loop | | {cpu(figures, 'bare delay'):.2f} % | | |")
    names = ["title", "play 1", "play 90", "inactive", "bare delay", "bare poll"]
    if has_nsnake:
        names += ["nsnake menu", "nsnake play"]
    print("\n| wake-ups per second | " + " | ".join(names) + " |")
    print("|---" * (len(names) + 1) + "|")
    print("| median | " + " | ".join(f"{wakeups(figures, name):.0f}" for name in names) + " |")


def print_other_table(figures, times, play_sh, has_nsnake):
    ms = lambda seconds: 1000 * seconds
    game, bare = statistics.median(times["game"]), statistics.median(times["bare"])
    late = ms(game - bare)
    print("\n| figure | this game | reference | difference or ratio | target |")
    print("|---|---|---|---|---|")
    print(f"| launch to first frame on screen (median of {LAUNCHES}) | {ms(game):.0f} ms | "
          f"{ms(bare):.0f} ms (bare window) | {late:+.1f} ms | <= +{LAUNCH_MARGIN_MS:.0f} ms: "
          f"{verdict(late <= LAUNCH_MARGIN_MS)} |")
    peak = statistics.median(figures["peak"]) / 1024
    if has_nsnake:
        theirs = statistics.median(figures["nsnake peak"]) / 1024
        print(f"| peak resident memory (VmHWM) | {peak:.1f} MiB | {theirs:.1f} MiB (nsnake) | "
              f"{peak / theirs:.1f} | |")
    else:
        print(f"| peak resident memory (VmHWM) | {peak:.1f} MiB | | | |")
    print(f"| fresh clone, ./scripts/play.sh to the window | {play_sh:.1f} s | | | "
          f"<= {PLAY_SH_LIMIT:.0f} s: {verdict(play_sh <= PLAY_SH_LIMIT)} |")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    game = os.path.join(build, "brenmoor-snake")
    bare = os.path.join(build, "bench", "brenmoor-bare-window")
    has_nsnake = install_nsnake()
    print(f"Machine at start: {machine()}\n")
    figures = {name: [] for name in ["title", "inactive", "play 1", "play 90", "peak",
                                     "bare delay", "bare poll", "nsnake menu", "nsnake play",
                                     "nsnake peak"]}
    with tempfile.TemporaryDirectory() as home:
        terminal = Terminal(home) if has_nsnake else None
        try:
            with Desktop(home) as desktop:
                times = launch_times(desktop, game, bare)
                for _ in range(SESSIONS):
                    game_sessions(desktop, game, figures)
                    bare_session(desktop, bare, "delay", figures)
                    bare_session(desktop, bare, "poll", figures)
                    if terminal:
                        nsnake_session(terminal, figures)
                play_sh = play_sh_to_window(desktop, REPOSITORY)
        except CheckFailed as error:
            sys.exit(str(error))
        finally:
            if terminal:
                terminal.close()
    print_cpu_table(figures, has_nsnake)
    print_other_table(figures, times, play_sh, has_nsnake)
    print("\n| benchmark (median of 5) | time | CPU |")
    print("|---|---|---|")
    for name, real, cpu_time, unit in benchmarks(build):
        print(f"| {name} | {real:.3g} {unit} | {cpu_time:.3g} {unit} |")
    print(f"\nMachine at end: {machine()}")


if __name__ == "__main__":
    main()
