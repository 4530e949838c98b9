#!/usr/bin/env python3
"""End to end, on sway at 150 % on a 1920 x 1080 screen: the window is 561 x 561
pixels of the screen, every buffer the game hands the compositor is 561 x 561
at scale 1.5 (its viewport 374 units wide), the output's, which leaves the
compositor nothing to resample, and the window shows the title at its own size,
sharp, from edge to edge with no black frame about it; its frames go on."""

import sys

from desktop_session import CheckFailed, run_game_check, wait_for
from screen_checks import SIZE, framed_picture, is_title

SCALE = 1.5
# The desktop's units about the window in a shot: at 150 % grim may start the
# shot of a window half way into a pixel a pixel off.
MARGIN = 2


def scaled_desktop(session):
    session.scale_desktop(SCALE)


def title_at_own_size(game):
    """The title found whole and unresampled about the window, or None."""
    shot = game.grab(MARGIN)
    game.session.record("the-title-at-its-own-size", shot)
    square = framed_picture(shot)
    return square if square is not None and is_title(square) else None


def fills_the_window(session, game):
    """A window of the image's size that holds the image whole holds nothing else.

    sway 1.7 centres a floating window, at 150 % often half way into a pixel,
    and then resamples it whatever it holds: at an even position in the
    desktop's units (the outputs' corners are) it starts on a whole pixel."""
    window = f"[con_id={game.view()['id']}]"
    session.swaymsg(window, "move", "position", "0", "0")  # the frame's corner, not the window's
    left, top = wait_for(lambda: game.geometry()[:2], "the window's place")
    session.swaymsg(window, "move", "position", str(left % 2), str(top % 2))
    wait_for(lambda: all(at % 2 == 0 for at in game.geometry()[:2]), "the window on whole pixels")
    if game.pixel_size() != (SIZE, SIZE):
        raise CheckFailed(f"the window is {game.pixel_size()} pixels, not {SIZE}x{SIZE}")
    first = wait_for(lambda: title_at_own_size(game), "the title at its own size")
    wait_for(lambda: (title_at_own_size(game) or first).rgb != first.rgb,
             "frames going on at the title's own size")


def whole_pixels(session, game, title):
    fills_the_window(session, game)
    buffers = set(game.committed_buffers())
    if buffers != {(SIZE, SIZE, SCALE)}:
        raise CheckFailed(f"the game committed buffers (width, height, scale) {buffers}, "
                          f"not only {(SIZE, SIZE, SCALE)}")


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "fractional scale", whole_pixels, screen="1920x1080",
                            prepare=scaled_desktop))
