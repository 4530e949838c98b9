#!/usr/bin/env python3
"""End to end: on a desktop scaled to 200 % (on X the resource Xft.dpi at 192,
under Wine its own DPI at 192, on sway the output's scale 2) the window is
1122 x 1122 pixels with the title drawn at twice the size, sharp, and its frames
go on. On sway every buffer the game hands the compositor is 1122 x 1122 at
scale 2, two pixels to a unit (by its buffer scale or its viewport): the game
draws the doubled picture, not the compositor."""

import sys

from desktop_session import CheckFailed, run_game_check
from screen_checks import SIZE, enlarged_image, is_title

FACTOR = 2
SCREEN = "1280x1200"  # at scale 2 on sway, 640 x 600 units: room for the window
SIDE = SIZE * FACTOR


def scaled_desktop(session):
    session.scale_desktop(FACTOR)


def enlarged_title(shot):
    if (shot.width, shot.height) != (SIDE, SIDE):
        return False
    image = enlarged_image(shot, FACTOR)
    return image is not None and is_title(image)


def window_enlarged(session, game, title):
    width, height = game.pixel_size()
    if (width, height) != (SIDE, SIDE):
        raise CheckFailed(f"the window is {width}x{height} pixels, not {SIDE}x{SIDE}")
    game.wait_for_window(lambda shot: enlarged_title(shot) and shot.rgb != title.rgb,
                         "frames going on in the enlarged window")
    if hasattr(game, "committed_buffers"):
        buffers = set(game.committed_buffers())
        if buffers != {(SIDE, SIDE, FACTOR)}:
            raise CheckFailed(f"the game committed buffers (width, height, scale) {buffers}, "
                              f"not only {(SIDE, SIDE, FACTOR)}")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "desktop scale", window_enlarged, screen=SCREEN,
                            prepare=scaled_desktop, title=enlarged_title))
