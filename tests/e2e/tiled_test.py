#!/usr/bin/env python3
"""End to end, on sway: a window tiled to a size of the compositor's choosing
(the whole 1280 x 1200 screen but for the title bar) shows the title at the
largest whole factor that fits, 2, sharp and centred on black, and its frames
go on."""

import sys

from tools.desktops.desktop_session import CheckFailed, run_game_check
from tools.desktops.screen_checks import enlarged_image, is_title

FACTOR = 2


def title_twice(shot):
    image = enlarged_image(shot, FACTOR)
    return image is not None and is_title(image)


def tiled(session, game, title):
    session.tile(game)
    width, height = game.pixel_size()
    if width < 1122 or height < 1122 or width == height:
        raise CheckFailed(f"the tiled window is {width}x{height}, not the screen's size")
    first = game.wait_for_window(title_twice, "the title at twice the size in the tile")
    game.wait_for_window(lambda shot: title_twice(shot) and shot.rgb != first.rgb,
                         "frames going on in the tile")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "tiled", tiled, screen="1280x1200"))
