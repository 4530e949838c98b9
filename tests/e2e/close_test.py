#!/usr/bin/env python3
"""End to end: closing the window through the window manager (or the
compositor) ends the game with exit code 0, as Escape does."""

import sys

from tools.desktops.desktop_session import CheckFailed, run_game_check


def close_window(session, game, _title):
    session.close_window(game)
    code = game.wait_exit()
    if code != 0:
        raise CheckFailed(f"closing the window ended the game with code {code}, not 0")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "close window", close_window))
