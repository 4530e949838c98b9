#!/usr/bin/env python3
"""The game on Wayland beside the game on X11, in one run: processor time and
wake-ups on the title screen, standing still (another window has the focus) and
in play, on a headless sway and on Xvfb with openbox, the median of RUNS runs
that alternate between the two; the launch to the first picture on Wayland
against the bare SDL window; and what doubling the picture at scale 2 costs a
frame. Prints Markdown tables.

The method is that of bench/figures/measurement.py (the shared measure.sh's):
on-CPU time of all the game's threads from /proc/PID/task/*/schedstat, and the
voluntary context switches as its wake-ups. The display servers' own time is
shown beside. On sway, the launch is timed by sway's IPC, which reports a
window when its first picture is committed and so maps it.

Usage: bench/wayland_figures.py [BUILD_DIR]   (default: build, with benchmarks)
Needs what the end-to-end tests need on both desktops (tools/desktops/).
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

from figures.benchmarks import benchmark_medians
from figures.keys import KEY_HOLD, NSNAKE_KEYS, press_every_second
from figures.measurement import Usage, machine, measure
from figures.x_desktop import CheckFailed, Desktop
from tools.desktops.sway_session import SwaySession

RUNS = 5
SETTLE_SECONDS = 3.0
LAUNCHES = 5
LIMIT = 1.10  # Wayland's figures within 10 % of X11's
COVERED = (20, 420)  # where the other window goes on the game's window: its bottom left corner
STATES = ["title", "still", "play"]


def game_run(session, game_binary, figures, side, server):
    """The three states of one game on one desktop, each measured 10 s."""
    game = session.launch_game(game_binary, **({"protocol_log": False}
                                               if isinstance(session, SwaySession) else {}))
    pid = game.process.pid

    def measured(state, during=None):
        server_usage = Usage(server)
        figures[f"{side} {state}"].append(measure(pid, during=during))
        figures[f"{side} {state} server"].append(server_usage.finish())

    game.focus()
    time.sleep(SETTLE_SECONDS)
    measured("title")
    left, top = game.origin()
    other = session.open_other_window(left + COVERED[0], top + COVERED[1])
    time.sleep(1.0)
    measured("still")
    other.close()
    game.focus()
    for key in ("w", "space"):  # level 1 without inner walls
        session.press(key, KEY_HOLD)
        time.sleep(0.6)
    time.sleep(2.0)  # the level intro
    measured("play", during=lambda until: press_every_second(
        lambda key: session.press(key, 0.05), NSNAKE_KEYS, until))
    with session.held("Escape"):
        game.wait_exit()


def sway_launches(session, game_binary, bare_binary):
    """Seconds from the start of each program to sway mapping its window,
    alternating the two."""
    times = {"game": [], "bare": []}
    for _ in range(LAUNCHES):
        for name, command in (("game", [session.copy_in(game_binary)]),
                              ("bare", [session.copy_in(bare_binary), "delay"])):
            watcher = subprocess.Popen(["swaymsg", "-m", "-t", "subscribe", '["window"]'],
                                       env=session.env, stdout=subprocess.PIPE,
                                       **session.as_user)
            time.sleep(0.5)
            started = time.monotonic()
            process = session.spawn(command, env=session.game_env)
            for line in watcher.stdout:
                event = json.loads(line)
                if event.get("change") == "new" and event["container"]["pid"] == process.pid:
                    times[name].append(time.monotonic() - started)
                    break
            watcher.terminate()
            watcher.wait()
            process.terminate()
            process.wait()
            time.sleep(0.5)
    return times


def benchmarks(build):
    rows = benchmark_medians(os.path.join(build, "bench", "brenmoor-sdl-bench"), "PresentAtScale")
    return [(row["run_name"], row["real_time"], row["time_unit"]) for row in rows]


def median(figures, name, index):
    return statistics.median(sample[index] for sample in figures[name])


def print_tables(figures, times, build):
    print(f"| figure (median of {RUNS} x 10 s) | Wayland (sway) | X11 (Xvfb, openbox) | ratio | "
          f"target |")
    print("|---|---|---|---|---|")
    for state, label in (("title", "the title screen, focused"),
                         ("still", "standing still, another window focused"),
                         ("play", "play, level 1, a turn a second")):
        for index, what in ((0, "CPU"), (1, "wake-ups per second")):
            ours, theirs = median(figures, f"wayland {state}", index), median(figures,
                                                                                f"x11 {state}",
                                                                                index)
            unit = " %" if index == 0 else ""
            fmt = ".2f" if index == 0 else ".0f"
            verdict = "met" if ours <= theirs * LIMIT else "**missed**"
            print(f"| {what}, {label} | {ours:{fmt}}{unit} | {theirs:{fmt}}{unit} | "
                  f"{ours / theirs:.2f} | <= {LIMIT:.2f}: {verdict} |")
    print("\n| display server's CPU (median) | sway | Xvfb |")
    print("|---|---|---|")
    for state in STATES:
        print(f"| {state} | {median(figures, f'wayland {state} server', 0):.2f} % | "
              f"{median(figures, f'x11 {state} server', 0):.2f} % |")
    game, bare = statistics.median(times["game"]), statistics.median(times["bare"])
    print("\n| launch to the first picture on sway (median of 5) | ms |")
    print("|---|---|")
    print(f"| the game | {1000 * game:.0f} |")
    print(f"| the bare SDL window (bench/sdl/bare_window.cpp) | {1000 * bare:.0f} |")
    print(f"| difference | {1000 * (game - bare):+.0f} |")
    print("\n| benchmark (median of 5): a frame into a window's buffer | time |")
    print("|---|---|")
    for name, real, unit in benchmarks(build):
        print(f"| {name} | {real:.3g} {unit} |")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    game = os.path.join(build, "brenmoor-snake")
    bare = os.path.join(build, "bench", "brenmoor-bare-window")
    other = os.path.join(build, "tests", "brenmoor-other-window")
    print(f"Machine at start: {machine()}\n")
    figures = {f"{side} {state}{part}": [] for side in ("wayland", "x11") for state in STATES
               for part in ("", " server")}
    try:
        with tempfile.TemporaryDirectory() as home:
            with Desktop(home) as desktop, \
                    SwaySession(screen="1024x768", other_window=other) as sway:
                xvfb, compositor = desktop.processes[0].pid, sway.processes[0].pid
                for _ in range(RUNS):
                    game_run(sway, game, figures, "wayland", compositor)
                    game_run(desktop, game, figures, "x11", xvfb)
                times = sway_launches(sway, game, bare)
    except CheckFailed as error:
        sys.exit(str(error))
    print_tables(figures, times, build)
    print(f"\nMachine at end: {machine()}")


if __name__ == "__main__":
    main()
