#!/usr/bin/env python3
"""Whole-process figures of the game on a private X display: the time from
launch to the window and to the first frame, the processor and memory the game
uses on the title screen and in play, and the Google Benchmark medians.
Prints Markdown tables.

Usage: bench/process_figures.py [BUILD_DIR]   (default: build)
Needs Xvfb, openbox, xdotool and x11-utils (scripts/common.sh installs them).
"""

import ctypes
import ctypes.util
import json
import os
import statistics
import subprocess
import sys
import time

LAUNCHES = 5
MEASURE_SECONDS = 20
TITLE = "Brenmoor Snake"
NAVY = 0x000080
LEVEL_BOX = 0xC0C0E0
LIVES_BOX = 0xE0C0C0
STEP_SECONDS = 0.55  # level 1: one move every 22 frames of 25 ms
SIDE_STEPS = 7  # the snake circles a square of this side in play
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Desktop:
    """Xvfb with openbox, and a way to read pixels off its screen."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=f":{display}", SDL_VIDEODRIVER="x11")
        self.openbox = self.spawn(["openbox", "--sm-disable"])
        wait_until(lambda: self.run(["wmctrl", "-m"]).returncode == 0, "openbox")
        self._open_xlib(display)

    def _open_xlib(self, display):
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XGetImage.restype = ctypes.c_void_p
        xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        xlib.XGetPixel.restype = ctypes.c_ulong
        xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.xlib = xlib
        self.display = xlib.XOpenDisplay(f":{display}".encode())
        self.root = xlib.XDefaultRootWindow(self.display)

    def row(self, x, y, width):
        """The pixels 0xRRGGBB of one row of the screen."""
        z_pixmap = 2
        image = self.xlib.XGetImage(self.display, self.root, x, y, width, 1, 0xFFFFFFFF, z_pixmap)
        pixels = [self.xlib.XGetPixel(image, i, 0) & 0xFFFFFF for i in range(width)]
        self.xlib.XDestroyImage(image)
        return pixels

    def spawn(self, command):
        return subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def run(self, command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True)

    def key(self, name, hold=0.15):
        self.run(["xdotool", "keydown", name])
        time.sleep(hold)
        self.run(["xdotool", "keyup", name])

    def close(self):
        for process in (self.openbox, self.xvfb):
            process.terminate()
            process.wait()


def wait_until(condition, what, timeout=20.0, interval=0.001):
    deadline = time.monotonic() + timeout
    while not (result := condition()):
        if time.monotonic() > deadline:
            sys.exit(f"timed out waiting for {what}")
        time.sleep(interval)
    return result


class Game:
    def __init__(self, desktop, binary):
        self.desktop = desktop
        self.started = time.monotonic()
        self.process = desktop.spawn([binary])
        self.window = wait_until(self._visible_window, "the game window")
        self.mapped = time.monotonic()
        info = desktop.run(["xwininfo", "-id", self.window]).stdout
        self.left = int(info.split("Absolute upper-left X:")[1].split()[0])
        self.top = int(info.split("Absolute upper-left Y:")[1].split()[0])

    def _visible_window(self):
        found = self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"])
        return found.stdout.split()[0] if found.stdout.split() else None

    def count(self, colour, y):
        return self.desktop.row(self.left, self.top + y, 561).count(colour)

    def wait_for_title(self):
        # Between the texts a title row is navy but for the bouncing line.
        wait_until(lambda: self.count(NAVY, 250) > 400, "the title screen")
        return time.monotonic()

    def sample(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        status = self.status()
        cpu_ticks = int(fields[11]) + int(fields[12])
        return time.monotonic(), cpu_ticks, status["voluntary_ctxt_switches"]

    def status(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            pairs = (line.split(":", 1) for line in status)
            return {key: value.split()[0] for key, value in pairs if value.split()}

    def quit(self):
        self.desktop.key("Escape")
        self.process.wait(timeout=20)


def usage(before, after):
    seconds = after[0] - before[0]
    return (100.0 * (after[1] - before[1]) / CLOCK_TICKS / seconds,
            (int(after[2]) - int(before[2])) / seconds)


def first_frames(desktop, binary):
    windows, frames = [], []
    for _ in range(LAUNCHES):
        game = Game(desktop, binary)
        frames.append(game.wait_for_title() - game.started)
        windows.append(game.mapped - game.started)
        game.process.terminate()
        game.process.wait()
    return windows, frames


def play_in_a_square(game):
    """Starts level 1 without inner walls and circles until the time is up."""
    desktop = game.desktop
    desktop.key("w")
    time.sleep(0.6)  # the title keys' lockout
    desktop.key("space")
    wait_until(lambda: game.count(LEVEL_BOX, 280) > 20, "the level intro")
    wait_until(lambda: game.count(LEVEL_BOX, 280) == 0, "the start of play")
    before = game.sample()
    first_move = time.monotonic() + STEP_SECONDS
    turns = ["Right", "Down", "Left", "Up"]
    turn = 0
    # Each turn is pressed halfway between two moves, so timing slips do not matter.
    while time.monotonic() < before[0] + MEASURE_SECONDS:
        due = first_move + ((turn + 1) * SIDE_STEPS - 0.5) * STEP_SECONDS
        time.sleep(max(0.0, min(due, before[0] + MEASURE_SECONDS) - time.monotonic()))
        if time.monotonic() >= due:
            desktop.key(turns[turn % 4])
            turn += 1
    after = game.sample()
    if game.count(LIVES_BOX, 280) > 20 or game.count(LEVEL_BOX, 280) > 20:
        print("warning: the snake lost a life during the play measurement", file=sys.stderr)
    return usage(before, after)


def whole_process(desktop, binary):
    game = Game(desktop, binary)
    game.wait_for_title()
    desktop.run(["xdotool", "windowactivate", "--sync", game.window])
    time.sleep(1.0)
    before = game.sample()
    time.sleep(MEASURE_SECONDS)
    title = usage(before, game.sample())
    play = play_in_a_square(game)
    peak_kib = int(game.status()["VmHWM"])
    game.quit()
    return title, play, peak_kib


def benchmarks(build):
    result = subprocess.run(
        [os.path.join(build, "bench", "brenmoor-bench"), "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        capture_output=True, text=True, check=True)
    rows = json.loads(result.stdout)["benchmarks"]
    return [(row["run_name"], row["real_time"], row["cpu_time"], row["time_unit"])
            for row in rows if row.get("aggregate_name") == "median"]


def readable(value):
    return f"{value:,.0f}" if value >= 100 else f"{value:.3g}"


def machine():
    with open("/proc/cpuinfo") as cpuinfo:
        model = next(line.split(":", 1)[1].strip() for line in cpuinfo
                     if line.startswith("model name"))
    with open("/proc/loadavg") as loadavg:
        load = " ".join(loadavg.read().split()[:3])
    return f"{os.cpu_count()} x {model}, load average {load}"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    binary = os.path.join(build, "brenmoor-snake")
    print(f"Machine at start: {machine()}\n")
    desktop = Desktop()
    try:
        windows, frames = first_frames(desktop, binary)
        title, play, peak_kib = whole_process(desktop, binary)
    finally:
        desktop.close()
    ms = lambda seconds: f"{1000 * seconds:.0f} ms"
    print("| figure | value | target |")
    print("|---|---|---|")
    print(f"| launch to window mapped (median of {LAUNCHES}, max) | "
          f"{ms(statistics.median(windows))}, {ms(max(windows))} | |")
    print(f"| launch to first frame on screen (median of {LAUNCHES}, max) | "
          f"{ms(statistics.median(frames))}, {ms(max(frames))} | 150 ms |")
    print(f"| CPU on the title screen, {MEASURE_SECONDS} s | {title[0]:.2f} % of a core | 2 % |")
    print(f"| CPU in play (level 1), {MEASURE_SECONDS} s | {play[0]:.2f} % of a core | 2 % |")
    print(f"| peak resident memory (VmHWM) | {peak_kib / 1024:.1f} MiB | 30 MB |")
    print(f"| voluntary context switches, title / play | "
          f"{title[1]:.0f} / {play[1]:.0f} per s | |")
    print("\n| benchmark (median of 5) | time | CPU |")
    print("|---|---|---|")
    for name, real, cpu, unit in benchmarks(build):
        print(f"| {name} | {readable(real)} {unit} | {readable(cpu)} {unit} |")
    print(f"\nMachine at end: {machine()}")


if __name__ == "__main__":
    main()
