#!/usr/bin/env python3
"""End to end under Wine: a pad steers and pauses the game. The game loads the
stand-in XInput DLL, which the test command puts into the prefix's System32 in
place of Wine's own and which plays the pad from a file this test writes: the
d-pad turns the snake, so does the left stick, and Start pauses."""

import argparse
import os
import shutil
import sys

from tests.e2e.play_test import head_moved, start_level
from tools.desktops.desktop_session import wait_still
from tools.desktops.screen_checks import (FACTS, START_CELL, STILL_FOR, head_cell, is_title,
                                          shows_pause_banner)
from tools.desktops.x_session import CheckFailed, XSession

# XInput's bits, as its documentation lists them.
DPAD_UP = 0x0001
DPAD_LEFT = 0x0004
START = 0x0010
STICK_FULL = 32767
HOLD_MS = FACTS["turn_hold_ms"]


class FakePad:
    """The stand-in's script: each press is written whole, then the file is
    renamed into place, so the game never reads half of it."""

    def __init__(self, path):
        self.path = path
        self.write("0 0 0 0\n")  # plugged in, nothing held

    def write(self, script):
        with open(self.path + ".new", "w") as new:
            new.write(script)
        os.replace(self.path + ".new", self.path)

    def press(self, buttons, x=0, y=0):
        """Held for HOLD_MS from now, then let go."""
        self.write(f"0 {buttons} {x} {y}\n{HOLD_MS} 0 0 0\n")


def windows_path(path):
    """Wine's Z: drive is the root of this machine's files."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def steer_and_pause(game, pad):
    start_level(game)
    row, col = START_CELL
    for what, buttons, x, y, turned in (
            ("the d-pad's left", DPAD_LEFT, 0, 0, lambda head: head[1] < col),
            ("the d-pad's up", DPAD_UP, 0, 0, lambda head: head[0] < row),
            ("the stick pushed right", 0, STICK_FULL, 0, lambda head: head[1] > col)):
        shot = game.act_until(lambda: pad.press(buttons, x, y), head_moved(turned),
                              f"the snake to turn on {what}", acting="pressing the pad")
        row, col = head_cell(shot)
    game.act_until(lambda: pad.press(START), shows_pause_banner, "Start to pause",
                   acting="pressing the pad")
    wait_still(game, "the snake still in the pause", STILL_FOR)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="brenmoor-snake.exe")
    parser.add_argument("--work-dir", required=True, help="where the pad's file goes")
    parser.add_argument("--wine-prefix", required=True)
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    args = parser.parse_args()

    shutil.rmtree(args.work_dir, ignore_errors=True)
    os.makedirs(args.work_dir)
    pad_file = os.path.join(args.work_dir, "pad.txt")
    try:
        with XSession(args.failure_dir, args.wine_prefix) as session:
            session.env["BRENMOOR_FAKE_PAD"] = windows_path(pad_file)
            pad = FakePad(pad_file)
            game = session.launch_game(args.game)
            game.focus()
            game.wait_for_window(is_title, "the title screen")
            steer_and_pause(game, pad)
            code = game.hold_until_exit("Escape")
            if code != 0:
                raise CheckFailed(f"Escape ended the game with code {code}, not 0")
    except CheckFailed:
        return 1
    print("pad: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
