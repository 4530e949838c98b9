#!/usr/bin/env python3
"""End to end: the window shows the title's field as soon as it appears, without
ever having had the focus, and stands still without it; given the focus, the
title screen starts at once. On sway the game is started with the focus kept
from it (no_focus), where a window is mapped only once a picture is committed."""

import sys

from tools.desktops.desktop_session import CheckFailed, run_game_check, wait_still
from tools.desktops.screen_checks import NAVY, STILL_FOR, is_title


def title_field(shot):
    """The title's navy field, with or without the texts the frames draw on it."""
    return shot.fraction(NAVY) > 0.6


def first_picture(session, game, field):
    if game.has_focus():
        raise CheckFailed("the game has the focus, which it was not given")
    still = wait_still(game, "the field still without the focus", STILL_FOR)
    if not title_field(still):
        raise CheckFailed("the field is gone without the focus")
    game.focus()
    game.wait_for_window(lambda shot: is_title(shot) and shot.rgb != still.rgb,
                         "the title screen once the game has the focus")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "first picture", first_picture, title=title_field,
                            focus=False))
