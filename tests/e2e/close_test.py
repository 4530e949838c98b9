#!/usr/bin/env python3
"""End to end: closing the window through the window manager ends the game
with exit code 0, as Escape does."""

import argparse
import sys

from screen_checks import is_title
from x_session import CheckFailed, XSession


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, help="the brenmoor-snake binary")
    parser.add_argument("--failure-dir", required=True, help="where a failing run's shots go")
    args = parser.parse_args()
    try:
        with XSession(args.failure_dir) as session:
            game = session.launch_game(args.game)
            game.focus()
            game.wait_for_screen(is_title, "the title screen")
            session.run(["wmctrl", "-i", "-c", str(game.window)])
            code = game.wait_exit()
            if code != 0:
                raise CheckFailed(f"closing the window ended the game with code {code}, not 0")
    except CheckFailed:
        return 1
    print("close window: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
