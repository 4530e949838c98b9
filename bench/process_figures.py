#!/usr/bin/env python3
"""Whole-process figures of the game beside their references, all taken in one
run: processor time on the title screen, in play and standing still, the launch
to the first frame, peak memory, a fresh clone's ./scripts/play.sh to the window
and the drawing benchmarks. Prints Markdown tables.

The references are a bare SDL window (bench/sdl/bare_window.cpp) with the two idle
loops and, when it is installed, the terminal snake game nsnake in a tmux pane.
The method is that of the shared measure.sh (bench/figures/measurement.py).

Usage: bench/process_figures.py [BUILD_DIR]   (default: build, with benchmarks)
Needs Xvfb, openbox, wmctrl, xdotool, x11-utils and git; installs nsnake and tmux
when they are missing and it may, and leaves nsnake out when it cannot.
"""

import argparse
import os
import sys
import tempfile

from figures.benchmarks import drawing_benchmarks
from figures.fresh_clone import play_sh_to_window
from figures.game_sessions import bare_session, game_sessions
from figures.measurement import SESSIONS, machine
from figures.nsnake import install_nsnake, nsnake_session
from figures.tables import print_benchmark_table, print_cpu_table, print_other_table
from figures.terminal import Terminal
from figures.x_desktop import CheckFailed, Desktop, launch_times

REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIGURES = ["title", "inactive", "play 1", "play 90", "peak", "bare delay", "bare poll",
           "nsnake menu", "nsnake play", "nsnake peak"]


def take_figures(game, bare, has_nsnake):
    """Every session, SESSIONS times over, then the fresh clone: (figures, launch
    times, seconds of play.sh)."""
    figures = {name: [] for name in FIGURES}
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
    return figures, times, play_sh


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build",
                        help="the plain build tree, with the benchmarks (default: build)")
    build = os.path.abspath(parser.parse_args().build)
    game = os.path.join(build, "brenmoor-snake")
    bare = os.path.join(build, "bench", "brenmoor-bare-window")
    has_nsnake = install_nsnake()
    print(f"Machine at start: {machine()}\n")
    figures, times, play_sh = take_figures(game, bare, has_nsnake)
    print_cpu_table(figures, has_nsnake)
    print_other_table(figures, times, play_sh, has_nsnake)
    print_benchmark_table(drawing_benchmarks(build))
    print(f"\nMachine at end: {machine()}")


if __name__ == "__main__":
    main()
