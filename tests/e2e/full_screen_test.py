#!/usr/bin/env python3
"""End to end: Alt+Enter makes the window cover a 1280 x 1200 screen with the
title drawn at twice the size, sharp and centred on black, and Alt+Enter again
brings back the 561 x 561 window. The title screen goes on moving through both
switches, and the chord starts no game."""

import sys

from tools.desktops.desktop_session import CheckFailed, run_game_check
from tools.desktops.screen_checks import SIZE, enlarged_image, is_title

SCREEN = (1280, 1200)
FACTOR = 2  # the largest whole factor of 561 that fits 1200


def title_at(factor):
    def check(shot):
        image = enlarged_image(shot, factor)
        return image is not None and is_title(image)
    return check


def covering_screen(shot):
    return (shot.width, shot.height) == SCREEN and title_at(FACTOR)(shot)


def windowed(shot):
    return (shot.width, shot.height) == (SIZE, SIZE) and is_title(shot)


def moved_on(game, before, check, what):
    """The title line bounces on every frame: a later shot differs."""
    return game.wait_for_window(lambda shot: check(shot) and shot.rgb != before.rgb, what)


def full_screen(session, game, title):
    full = game.switch_full_screen(covering_screen, "the title at twice the size on the screen")
    if game.geometry() != (0, 0, *SCREEN):
        raise CheckFailed(f"the full-screen window is at {game.geometry()}, not the screen")
    moved_on(game, full, covering_screen, "frames going on in full screen")

    back = game.switch_full_screen(windowed, "the 561 x 561 window again")
    moved_on(game, back, windowed, "frames going on in the window again")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "full screen", full_screen,
                            screen=f"{SCREEN[0]}x{SCREEN[1]}"))
