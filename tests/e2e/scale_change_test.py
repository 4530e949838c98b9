#!/usr/bin/env python3
"""End to end, on sway: the scale under the window changes while the game runs,
as the window goes from an output at 100 % to one at 150 %, on to one at 200 %
and back. The window refits each time: 561 x 561 pixels at 150 %, in buffers
at scale 1.5, with no black frame; 1122 x 1122 at 200 %, the title drawn twice
its size by the game in buffers at scale 2; 561 x 561 at 100 % again. Its
frames go on at each.

SDL 2.26 tells the game of no change of an output's own scale: it takes an
output's figures once (its wl_output.done handler drops every later round),
so here the scale changes under the window by a move."""

import sys

from desktop_session import CheckFailed, run_game_check, wait_for
from desktop_scale_test import enlarged_title
from fractional_scale_test import fills_the_window
from screen_checks import SIZE, is_title

SCREEN = "1280x1200"
FIRST_OUTPUT = "HEADLESS-1"
# Each with room for the window at its whole factor.
OUTPUTS = (("HEADLESS-2", "1920x1080", 1.5), ("HEADLESS-3", "2560x2400", 2))


def more_outputs(session):
    for name, mode, scale in OUTPUTS:
        session.swaymsg("create_output")
        session.swaymsg("output", name, "mode", mode, "scale", str(scale))
    session.swaymsg("focus", "output", FIRST_OUTPUT)


def moved_to(session, game, output, side):
    session.swaymsg(f"[con_id={game.view()['id']}]", "move", "container", "to", "output", output)
    wait_for(lambda: game.pixel_size() == (side, side), f"the window {side} px a side on {output}")
    game.focus()  # the focus stays on the output left


def last_buffer_is(game, output, expected):
    last = game.committed_buffers()[-1]
    if last != expected:
        raise CheckFailed(f"on {output} the game committed a buffer {last} (width, height, "
                          f"scale), not {expected}")


def scale_changes(session, game, title):
    moved_to(session, game, "HEADLESS-2", SIZE)
    fills_the_window(session, game)
    last_buffer_is(game, "HEADLESS-2", (SIZE, SIZE, 1.5))
    moved_to(session, game, "HEADLESS-3", 2 * SIZE)
    first = game.wait_for_window(enlarged_title, "the title twice its size")
    game.wait_for_window(lambda shot: enlarged_title(shot) and shot.rgb != first.rgb,
                         "frames going on twice the size")
    last_buffer_is(game, "HEADLESS-3", (2 * SIZE, 2 * SIZE, 2))
    moved_to(session, game, FIRST_OUTPUT, SIZE)
    game.wait_for_window(is_title, "the title at 100 % again")
    last_buffer_is(game, FIRST_OUTPUT, (SIZE, SIZE, 1))


if __name__ == "__main__":
    sys.exit(run_game_check(__doc__, "scale change", scale_changes, screen=SCREEN,
                            prepare=more_outputs))
