#!/usr/bin/env python3
"""End to end: on a desktop scaled to 200 % (the X resource Xft.dpi at 192)
the window opens at 1122 x 1122 with the title drawn at twice the size, sharp,
and its frames go on."""

import sys

from screen_checks import SIZE, enlarged_image, is_title
from x_session import CheckFailed, run_game_check

FACTOR = 2


def scaled_desktop(session):
    session.run(["sh", "-c", "echo 'Xft.dpi: 192' | xrdb -merge"])


def enlarged_title(shot):
    if (shot.width, shot.height) != (SIZE * FACTOR, SIZE * FACTOR):
        return False
    image = enlarged_image(shot, FACTOR)
    return image is not None and is_title(image)


def window_enlarged(session, game, title):
    width, height = game.geometry()[2:]
    if (width, height) != (SIZE * FACTOR, SIZE * FACTOR):
        raise CheckFailed(f"the window is {width}x{height}, not {SIZE * FACTOR}x{SIZE * FACTOR}")
    game.wait_for_window(lambda shot: enlarged_title(shot) and shot.rgb != title.rgb,
                         "frames going on in the enlarged window")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "desktop scale", window_enlarged, screen="1280x1200",
                            prepare=scaled_desktop, title=enlarged_title))
