#!/usr/bin/env python3
"""End to end, on a 480 x 400 screen: the window's first size fits the screen,
the title shown whole in it, shrunk and centred on black; Alt+Enter makes the
window cover the screen with the title shrunk to 400 x 400 and centred on
black, and the frames go on."""

import sys

from tools.desktops.desktop_session import CheckFailed, run_game_check
from tools.desktops.screen_checks import is_shrunk_title, shrunk_image

SCREEN = (480, 400)


def shrunk_title(shot):
    square = shrunk_image(shot)
    return square is not None and is_shrunk_title(square)


def covering_screen(shot):
    return (shot.width, shot.height) == SCREEN and shrunk_title(shot)


def fits_the_screen(session, game, title):
    left, top, width, height = game.geometry()
    if left < 0 or top < 0 or left + width > SCREEN[0] or top + height > SCREEN[1]:
        raise CheckFailed(f"the window {width}x{height} at {left},{top} leaves the screen")
    full = game.switch_full_screen(covering_screen, "the title shrunk on the whole screen")
    game.wait_for_window(lambda shot: covering_screen(shot) and shot.rgb != full.rgb,
                         "frames going on in full screen")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "small screen", fits_the_screen,
                            screen=f"{SCREEN[0]}x{SCREEN[1]}", title=shrunk_title))
